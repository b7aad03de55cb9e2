/*
 * Creates the configured network helper at start and passes pings and posts on to it.
 */
#include "framework/resource/host/NetworkComp.h"

#include "engine/net/Ping.h"
#include "framework/core/Require.h"
#include "framework/host/Helper.h"

namespace ZellStage::Runtime {

void NetworkComp::OnStart() {
    m_NetworkHelper = Helper::CreateHelper<BaseNetworkHelper>(m_NetworkHelperTypeName, "Network Helper", &Owner());
    // Both operations use the helper unchecked, so a start without one must not go on.
    ZellFramework::Require(m_NetworkHelper, "无法创建Network辅助器");
    BaseComp::OnStart();
}

void NetworkComp::CheckPing(const std::string& ipAddress, const BaseNetworkHelper::PingCallback& callback) {
    // Checked before the helper is involved: for a host name such as "localhost" the callback is
    // never called.
    ZellFramework::Require(Engine::IsIpAddress(ipAddress), "'{0}' 不是IP地址", ipAddress);
    m_NetworkHelper->CheckPing(ipAddress, callback);
}

void NetworkComp::Post(const std::string& url, const Base::UserData& wwwForm,
                       const BaseNetworkHelper::PostCallback& callback) {
    m_NetworkHelper->Post(url, wwwForm, callback);
}

} // namespace ZellStage::Runtime

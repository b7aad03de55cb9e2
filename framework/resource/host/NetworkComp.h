#pragma once

#include "framework/host/BaseComp.h"
#include "framework/resource/network/INetworkHelper.h"

namespace ZellStage::Runtime {

/// What NetworkComp's setting may name.
class BaseNetworkHelper : public Engine::Component, public ZellFramework::INetworkHelper {};

/// Pings and posts through the helper that its setting names.
class NetworkComp final : public BaseComp {
public:
    void DeclareFields(Base::Fields& fields) override { fields("networkHelperTypeName", m_NetworkHelperTypeName); }

    /// Throws unless the text is an IP address.
    void CheckPing(const std::string& ipAddress, const BaseNetworkHelper::PingCallback& callback);
    /// `wwwForm` holds an Engine::HttpForm.
    void Post(const std::string& url, const Base::UserData& wwwForm, const BaseNetworkHelper::PostCallback& callback);

protected:
    void OnStart() override;

private:
    std::string m_NetworkHelperTypeName = "ZellStage.Runtime.DefaultNetworkHelper";
    Base::Ref<BaseNetworkHelper> m_NetworkHelper;
};

} // namespace ZellStage::Runtime

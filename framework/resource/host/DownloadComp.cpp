#include "framework/resource/host/DownloadComp.h"

#include "framework/core/Require.h"
#include "framework/core/ZellFacade.h"
#include "framework/host/EventComp.h"
#include "framework/host/Helper.h"
#include "framework/host/RunTimeFacade.h"
#include "framework/host/ZellDebug.h"
#include "framework/resource/host/download/BaseDownloadAgentHelper.h"

namespace ZellStage::Runtime {

using namespace ZellFramework;

void DownloadComp::DeclareFields(Base::Fields& fields) {
    fields("instanceRoot", m_InstanceRoot);
    fields("downloadAgentHelperTypeName", m_DownloadAgentHelperTypeName);
    fields("downloadAgentHelperCount", m_DownloadAgentHelperCount);
    fields("timeout", m_Timeout);
    fields("flushSize", m_FlushSize);
}

void DownloadComp::OnCreate() {
    BaseComp::OnCreate();
    m_DownloadManager = ZellFacade::GetManager<IDownloadManager>();
    Require(m_DownloadManager, "无法获取下载管理器");
    Refire(Manager().DownloadStart, MsgEvent::Download::DownloadStart);
    Refire(Manager().DownloadUpdate, MsgEvent::Download::DownloadUpdate);
    Refire(Manager().DownloadSuccess, MsgEvent::Download::DownloadSuccess);
    Manager().DownloadFailure.Add(this, [this](const DownloadFailureEventArgs& e) {
        ZellDebug::LogWarning("下载失败, 错误信息 '{0}'。", e.ErrorMessage);
        Fire(MsgEvent::Download::DownloadFailure, e);
    });
    SetFlushSize(m_FlushSize);
    SetTimeout(m_Timeout);
}

void DownloadComp::OnStart() {
    if (RunTimeFacade::GetComp<EventComp>() == nullptr) {
        ZellDebug::LogError("无法获取事件组件");
        return;
    }
    if (!m_InstanceRoot) {
        m_InstanceRoot = Engine::SceneObject::Create("Download Agents", &Owner());
    }
    for (int i = 0; i < m_DownloadAgentHelperCount; ++i) {
        AddDownloadAgentHelper();
    }
    BaseComp::OnStart();
}

void DownloadComp::AddDownloadAgentHelper() {
    auto* helper = Helper::CreateHelper<BaseDownloadAgentHelper>(
        m_DownloadAgentHelperTypeName, Base::Format("Download Agent Helper - {0}", TotalAgentCount()), m_InstanceRoot);
    Require(helper, "无法创建download代理辅助器");
    helper->SetLowSpeedLimit(m_LowSpeedLimit);
    Manager().AddDownloadAgentHelper(helper);
}

void DownloadComp::SetLowSpeedLimit(const LowSpeedLimit& limit) {
    m_LowSpeedLimit = limit;
    for (BaseDownloadAgentHelper* helper : GetAllDownloadAgentHelpers()) {
        helper->SetLowSpeedLimit(limit);
    }
}

std::vector<BaseDownloadAgentHelper*> DownloadComp::GetAllDownloadAgentHelpers() const {
    return m_InstanceRoot ? m_InstanceRoot->FindAllInChildren<BaseDownloadAgentHelper>(Engine::Search::IncludeInactive)
                          : std::vector<BaseDownloadAgentHelper*>();
}

} // namespace ZellStage::Runtime

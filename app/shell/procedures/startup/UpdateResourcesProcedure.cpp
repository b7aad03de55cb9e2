#include "app/shell/procedures/startup/UpdateResourcesProcedure.h"

#include "app/shell/procedures/ChangeSceneProcedure.h"
#include "app/shell/procedures/HomeWebProcedure.h"
#include "app/shell/procedures/startup/PreloadProcedure.h"
#include "app/shell/services/CustomDataComp.h"
#include "app/shell/services/GMConstant.h"
#include "app/shell/services/GameFacade.h"
#include "app/shell/services/update/DownloadProgress.h"
#include "app/ui/panels/DialogParams.h"
#include "app/ui/panels/UpdateResourcePanel.h"
#include "framework/host/EventComp.h"
#include "framework/host/ZellTools.h"
#include "framework/resource/host/DownloadComp.h"
#include "framework/resource/host/ResourceComp.h"

namespace GM {
namespace {

using namespace ZellFramework;
using namespace GMConstant;
using ZellStage::Runtime::ZellTools::GetFileSize;

/// In the order of CustomInfo::ResGroup.
constexpr std::string_view kPackageLines[] = {"基础资源包大小约: {0}\n", "湘江战役互动资源包大小约: {0}\n",
                                              "金声台互动资源包大小约: {0}\n"};

/// Null for a group that is unknown or up to date.
IResourceGroup* FindOutdatedGroup(const std::string& name) {
    IResourceGroup* group = GameFacade::Resource()->GetResourceGroup(name);
    return group != nullptr && group->Progress() < 1 ? group : nullptr;
}

/// Empty when there is nothing to download.
std::string SizeQuestion() {
    const auto& packages = GameFacade::CustomData()->Config()->ResGroup;
    std::string text;
    std::int64_t total = 0;
    for (std::size_t i = 0; i < std::min(packages.size(), std::size(kPackageLines)); ++i) {
        std::int64_t size = 0;
        for (const std::string& name : packages[i]) {
            const IResourceGroup* group = FindOutdatedGroup(name);
            size += group != nullptr ? group->TotalCompressedLength() : 0;
        }
        text += size > 0 ? Base::Format(kPackageLines[i], GetFileSize(size)) : "";
        total += size;
    }
    if (total > 0) {
        text += Base::Format("\n需要下载大约{0}数据,\n为体验完整互动是否允许后台自动更新?", GetFileSize(total));
    }
    return text;
}

} // namespace

void UpdateResourcesProcedure::OnEnter() {
    ZellDebug::Log("Pro >> UpdateResources...");
    const auto events = GameFacade::Event();
    events->Register(MsgEvent::Resource::ResUpdateStart, this, &UpdateResourcesProcedure::OnStart);
    events->Register(MsgEvent::Resource::ResUpdateChanged, this, &UpdateResourcesProcedure::OnChanged);
    events->Register(MsgEvent::Resource::ResUpdateSuccess, this, &UpdateResourcesProcedure::OnSuccess);
    events->Register(MsgEvent::Resource::ResUpdateFailure, this, &UpdateResourcesProcedure::OnFailure);
    CompleteDownloadsAtOnce();
    m_UpdateLengthData.Clear();
    m_UpdateResourcesComplete = false;

    const std::string sizeText = performFsm->HasData(FsmData_ResUpdateSizeText) ? "" : SizeQuestion();
    if (sizeText.empty()) {
        UpdateNextGroup();
    } else {
        Ask(sizeText);
    }
}

void UpdateResourcesProcedure::OnUpdate(float /*elapseSeconds*/, float /*realElapseSeconds*/) {
    if (std::exchange(m_ProgressHasChanged, false)) {
        RefreshProgress();
    }
    if (m_UpdateResourcesComplete) {
        ChangeState<UpdateResourcesProcedure>();
    }
}

void UpdateResourcesProcedure::OnLeave(bool isShutdown) {
    if (const auto panel = std::exchange(m_UpdateResourcePanel, nullptr)) {
        Engine::Destroy(&panel->Owner());
    }
    ListeningProcedure::OnLeave(isShutdown);
}

UpdateResourcePanel* UpdateResourcesProcedure::Panel() {
    const Engine::Template* source = GameFacade::CustomData()->ResUpdatePanelTemplate();
    if (!m_UpdateResourcePanel && source != nullptr) {
        m_UpdateResourcePanel = Engine::Instantiate(*source)->Require<UpdateResourcePanel>();
    }
    return m_UpdateResourcePanel;
}

void UpdateResourcesProcedure::Ask(const std::string& sizeText) {
    Require(Panel(), "未设置更新界面的模板,无法询问是否下载");
    const auto allow = [this, sizeText](const Base::UserData&) {
        performFsm->SetData<VarString>(FsmData_ResUpdateSizeText, sizeText);
        m_UpdateResourcePanel->CloseDialog2();
        UpdateNextGroup();
    };
    const auto decline = [this](const Base::UserData&) {
        performFsm->SetData<VarType>(FsmData_NextProcedure, Base::Type::Of<HomeWebProcedure>());
        ChangeState<ChangeSceneProcedure>();
    };
    m_UpdateResourcePanel->OpenDialog2({.Mode = 2,
                                        .Title = "更新资源文件",
                                        .Message = sizeText,
                                        .ConfirmText = "允许",
                                        .OnClickConfirm = {this, allow},
                                        .CancelText = "退出",
                                        .OnClickCancel = {this, decline}});
}

void UpdateResourcesProcedure::UpdateNextGroup() {
    if (!performFsm->HasData(FsmData_UpdateResGroupList)) {
        ZellDebug::LogError("未找到要更新的资源组名单列表");
        return;
    }
    const auto names = performFsm->GetValue<VarGroupList>(FsmData_UpdateResGroupList);
    for (const std::string& name : *names) {
        if (const IResourceGroup* group = FindOutdatedGroup(name)) {
            m_UpdateTotalCompressedLength = group->TotalCompressedLength();
            Panel();
            ZellDebug::Log(">>>>资源组 '{0}' 需要更新的资源数 '{1}' , 压缩后大小 '{2}' ", name, group->TotalCount(),
                           GetFileSize(m_UpdateTotalCompressedLength));
            GameFacade::Resource()->UpdateResources(name, {this, &UpdateResourcesProcedure::OnGroupComplete});
            return;
        }
    }
    ZellDebug::Log("'主流程'资源组名单列表已全部更新完成");
    ChangeState<PreloadProcedure>();
}

void UpdateResourcesProcedure::OnGroupComplete(IResourceGroup& group, bool result) {
    LogGroupResult(group.Name(), result);
    m_UpdateResourcesComplete = result;
    if (!result) {
        GameFacade::Restart();
    }
}

void UpdateResourcesProcedure::OnStart(Base::Object* /*sender*/, const ResourceUpdateStartEventArgs& e) {
    m_ProgressHasChanged |= TakeStart(m_UpdateLengthData, e.Name);
}

void UpdateResourcesProcedure::OnChanged(Base::Object* /*sender*/, const ResourceUpdateChangedEventArgs& e) {
    m_ProgressHasChanged |= SetLength(m_UpdateLengthData, e.Name, e.CurrentLength);
}

void UpdateResourcesProcedure::OnSuccess(Base::Object* /*sender*/, const ResourceUpdateSuccessEventArgs& e) {
    m_ProgressHasChanged |= SetLength(m_UpdateLengthData, e.Name, e.CompressedLength);
}

void UpdateResourcesProcedure::OnFailure(Base::Object* /*sender*/, const ResourceUpdateFailureEventArgs& e) {
    m_ProgressHasChanged |= TakeFailure(m_UpdateLengthData, e);
}

void UpdateResourcesProcedure::RefreshProgress() {
    if (!m_UpdateResourcePanel) {
        return;
    }
    const std::int64_t sum = SumOf(m_UpdateLengthData);
    const std::int64_t total = m_UpdateTotalCompressedLength;
    const auto speed = static_cast<std::int64_t>(GameFacade::Download()->CurrentSpeed());
    m_UpdateResourcePanel->SetProgress(
        ProgressOf(sum, total), Base::Format("正在下载资源文件...({0}, 速度{1}/ s)", SizesOf(sum, total), GetFileSize(speed)));
}

} // namespace GM

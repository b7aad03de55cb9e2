/*
 * Drives the update of one resource group and tells its progress and outcome through signals.
 * StartUpdateResources records the group's files, listens to the event bus, takes over downloads
 * already running and starts the update; the handlers then keep an entry per file in m_Files, from
 * which progress is computed. They check names, since the bus can carry other files too. A derived
 * class steers the run through the hooks called along the way. Shutdown ends the listening, may
 * stop the update and clears the signals.
 */
#include "app/shell/services/update/BaseUpdateResHelper.h"

#include "app/shell/services/GameFacade.h"
#include "app/shell/services/update/DownloadProgress.h"
#include "framework/host/EventComp.h"
#include "framework/host/ZellTools.h"
#include "framework/resource/host/DownloadComp.h"
#include "framework/resource/host/ResourceComp.h"

namespace GM {

using namespace ZellStage::Runtime;
using ZellTools::GetFileSize;

void StopRunningGroupUpdate() {
    if (const auto resources = GameFacade::Resource(); resources && resources->UpdatingResourceGroup() != nullptr) {
        resources->StopUpdateResources();
    }
}

void BaseUpdateResHelper::StartUpdateResources(std::string resGroupName) {
    // Applies to the download component as a whole, so Shutdown puts the default back.
    GameFacade::Download()->SetTimeout(m_DownloadTimeout);
    const ZellFramework::IResourceGroup* group = GameFacade::Resource()->GetResourceGroup(resGroupName);
    if (group == nullptr) {
        ZellDebug::LogError("'{0}' 资源组不存在!", resGroupName);
        ResUpdateComplete.Raise(resGroupName, false);
        return;
    }
    m_ResGroupName = resGroupName;
    m_FoundDiskFull = false;
    // A complete group ends here: success is raised at once, with nothing requested.
    if (group->Progress() >= 1) {
        OnUpToDate();
        ResUpdateComplete.Raise(resGroupName, true);
        return;
    }
    const std::vector<std::string> names = group->GetResourceNames();
    m_ResNames = {names.begin(), names.end()};
    m_UpdateTotalCompressedLength = group->TotalCompressedLength();
    ZellDebug::Log(">>>>资源组 '{0}' 需要更新的资源数 '{1}' , 已经更新的资源数 '{2}', 压缩后大小 '{3}' 。",
                   resGroupName, group->TotalCount(), group->ReadyCount(), GetFileSize(m_UpdateTotalCompressedLength));
    // Listening, adopting and OnUpdating come before UpdateResources, so that handlers, entries
    // and the derived class are ready for the first event.
    Listen();
    AdoptDownloads();
    OnUpdating(group->TotalCount() - group->ReadyCount());
    GameFacade::Resource()->UpdateResources(resGroupName, {this, &BaseUpdateResHelper::OnComplete});
    m_IsUpdating = true;
}

void BaseUpdateResHelper::Shutdown() {
    ZellDebug::Log("关闭资源更新辅助器: {0}", m_ResGroupName);
    if (const auto events = GameFacade::Event()) {
        events->UnRegisterAll(this);
    }
    if (const auto resources = GameFacade::Resource()) {
        resources->Manager().ResourceUpdateFailure.RemoveAll(this);
    }
    // The resource component is tested first because the base StopsUpdateOnShutdown uses it
    // without a test of its own.
    if (GameFacade::Resource() && StopsUpdateOnShutdown()) {
        StopRunningGroupUpdate();
    }
    m_IsUpdating = false;
    m_ResGroupName.clear();
    m_ResNames.clear();
    ResUpdateChanged.Clear();
    ResUpdateComplete.Clear();
    ResDownloadFinally.Clear();
    if (const auto downloads = GameFacade::Download()) {
        downloads->SetTimeout(ZellFramework::IDownloadManager::DefaultTimeout);
    }
}

bool BaseUpdateResHelper::StopsUpdateOnShutdown() const {
    const auto resources = GameFacade::Resource();
    return m_IsUpdating || resources->UpdateWaitingCount() > 0 || resources->UpdateWaitingWhilePlayingCount() > 0;
}

void BaseUpdateResHelper::Listen() {
    const auto events = GameFacade::Event();
    // A second start must not leave each handler registered twice.
    events->UnRegisterAll(this);
    events->Register(MsgEvent::Resource::ResUpdateStart, this, &BaseUpdateResHelper::OnStart);
    events->Register(MsgEvent::Resource::ResUpdateChanged, this, &BaseUpdateResHelper::OnChanged);
    events->Register(MsgEvent::Resource::ResUpdateSuccess, this, &BaseUpdateResHelper::OnSuccess);
    events->Register(MsgEvent::Resource::ResUpdateFailure, this, &BaseUpdateResHelper::OnFailure);
    events->Register(MsgEvent::Download::DownloadFinally, this, &BaseUpdateResHelper::OnDownloadFinally);
    // Heard from the manager itself: the bus brings a failure only after the group's callback, which must know why.
    ZellFramework::IResourceManager& manager = GameFacade::Resource()->Manager();
    manager.ResourceUpdateFailure.RemoveAll(this);
    manager.ResourceUpdateFailure.Add(this, [this](const ResourceUpdateFailureEventArgs& e) {
        // Stays set once one of the group's files has hit a full disk; the next update that starts
        // resets it.
        m_FoundDiskFull |= e.IsDiskFull && m_ResNames.contains(e.Name);
    });
}

void BaseUpdateResHelper::AdoptDownloads() {
    // No start event will come for these, and without an entry nobody would ever release them.
    for (IABDownload* download : GetAllABDownloads()) {
        if (m_ResNames.contains(download->ABResourceName())) {
            m_Files.Add(download->ABResourceName(), {});
            // Lifts a hold that an earlier helper may have put on in OnDownloadFinally.
            download->ResumeFireCompleteEvent();
        }
    }
}

void BaseUpdateResHelper::OnStart(Base::Object* /*sender*/, const ResourceUpdateStartEventArgs& e) {
    if (!m_ResNames.contains(e.Name)) {
        return;
    }
    if (m_Files.Add(e.Name, {})) {
        OnFileStarted(e.Name);
    } else {
        ZellDebug::LogWarning("重复更新资源 '{0}' ,重新下载", e.Name);
        // The bytes of the first attempt no longer count. The sum drops, but RefreshProgress
        // reports only above its last mark, so listeners see no step back.
        m_Files[e.Name].Length = 0;
        RefreshProgress();
    }
}

void BaseUpdateResHelper::OnChanged(Base::Object* /*sender*/, const ResourceUpdateChangedEventArgs& e) {
    if (UpdateLengthData* file = m_Files.Find(e.Name)) {
        file->Length = e.CurrentLength;
        RefreshProgress();
    } else if (m_ResNames.contains(e.Name)) {
        ZellDebug::LogWarning(" '{0}' 资源更新中,但不归属本加载器", e.Name);
    }
}

void BaseUpdateResHelper::OnSuccess(Base::Object* /*sender*/, const ResourceUpdateSuccessEventArgs& e) {
    // Counts the full compressed length, whatever the last change event said.
    if (UpdateLengthData* file = m_Files.Find(e.Name)) {
        *file = {e.CompressedLength, DownloadTaskStatus::Done};
        OnFileStored(e.Name);
        RefreshProgress();
    } else if (m_ResNames.contains(e.Name)) {
        OnStrayFileStored(e.Name);
    }
}

void BaseUpdateResHelper::OnStrayFileStored(const std::string& name) {
    ZellDebug::LogWarning(" '{0}' 资源更新完成,但不归属本加载器", name);
}

// A final failure settles the file, which may complete a derived class's count; an earlier one
// only drops the entry until the next attempt.
void BaseUpdateResHelper::OnFailure(Base::Object* /*sender*/, const ResourceUpdateFailureEventArgs& e) {
    if (!m_ResNames.contains(e.Name)) {
        return;
    }
    if (e.IsFinal()) {
        ZellDebug::LogError(Describe(e));
        m_Files[e.Name].DownloadStatus = DownloadTaskStatus::Error;
        OnFileFailed(e.Name);
        OnFileSettled();
        return;
    }
    ZellDebug::LogWarning(Describe(e));
    if (ForgetAttempt(m_Files, e.Name)) {
        RefreshProgress();
    }
}

void BaseUpdateResHelper::OnDownloadFinally(Base::Object* sender, const DownloadFinallyEventArgs& e) {
    auto* download = dynamic_cast<IABDownload*>(sender);
    if (download == nullptr) {
        return;
    }
    if (UpdateLengthData* file = m_Files.Find(e.Name); file != nullptr && download->ABResourceName() == e.Name) {
        // Holds back the completion, and with it the storing of the file, until
        // ResumeFireCompleteEvent is called; handlers of ResDownloadFinally are given the download
        // for that.
        download->StopFireCompleteEvent();
        file->DownloadStatus = DownloadTaskStatus::Done;
        OnFileArrived(e.Name);
        // A handler may shut this helper down or destroy it, so self is tested before a member is
        // read. Shutdown leaves m_ResNames empty, which is the sign for the first case.
        const Base::Ref self(this);
        ResDownloadFinally.Raise(*download);
        if (!self || m_ResNames.empty()) {
            return; // Shut down by its owner.
        }
    }
    // Reached for bundle downloads outside the group too, which change no entry.
    OnFileSettled();
}

void BaseUpdateResHelper::OnComplete(ZellFramework::IResourceGroup& group, bool result) {
    LogGroupResult(group.Name(), result);
    // Cleared before the signal, so that a handler calling Shutdown does not find a finished run
    // still marked as running.
    m_IsUpdating = false;
    ResUpdateComplete.Raise(group.Name(), result);
}

void BaseUpdateResHelper::RefreshProgress() {
    const std::int64_t sum = SumOf(m_Files);
    const std::int64_t total = m_UpdateTotalCompressedLength;
    const float progress = ProgressOf(sum, total);
    if (progress > m_Range) {
        // Reports come in steps of about one percent: at 0.234 the mark becomes 0.24, and nothing
        // is raised until progress passes it.
        m_Range = std::round(progress * 100) / 100 + 0.01F;
        // The name is copied because a handler may call Shutdown, which clears it while later
        // handlers still use it.
        ResUpdateChanged.Raise(std::string(m_ResGroupName), SizesOf(sum, total), progress);
    }
}

} // namespace GM

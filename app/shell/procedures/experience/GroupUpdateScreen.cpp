/*
 * Drives one group update from the opening of the loading panel to a result for the caller. Open
 * only asks for the panel; the work begins in OnPanelOpened, which reports success at once or
 * hands a group to StartUpdate. Events then fill a table of bytes by resource, and the progress is
 * summed from it. OnComplete passes the result on, or keeps the panel up with the cause if the
 * disk was full.
 */
#include "app/shell/procedures/experience/GroupUpdateScreen.h"

#include "app/shell/procedures/experience/ExperienceResources.h"
#include "app/shell/services/GameFacade.h"
#include "app/shell/services/update/BaseUpdateResHelper.h"
#include "app/shell/services/update/DownloadProgress.h"
#include "app/shell/services/update/IABDownload.h"
#include "app/shell/services/update/LackOfRoom.h"
#include "app/ui/panels/LoadingPanels.h"
#include "app/ui/panels/UIExtension.h"
#include "base/Text.h"
#include "framework/host/EventComp.h"
#include "framework/host/ZellTools.h"
#include "framework/resource/host/ResourceComp.h"

namespace GM {
namespace {

using namespace ZellStage::Runtime;
using namespace ZellFramework;

constexpr std::string_view kUpdating = "正在更新资源素材...";

} // namespace

void GroupUpdateScreen::Open(std::vector<std::string> groupNames, const Base::Delegate<void(bool)>& ended) {
    m_GroupNames = std::move(groupNames);
    m_Ended = ended;
    // The object can be opened again, so what the last run left is cleared. An old m_Range, for
    // one, would hold back repaints until the former progress was passed.
    m_UpdateLengthData.Clear();
    m_Range = 0;
    m_IsDiskFull = false;
    list_ResNames.clear();
    m_Panels.Expect(UIExtension::OpenUIPanel<LoadingPanelH>(this), m_Panel, {this, &GroupUpdateScreen::OnPanelOpened});
}

void GroupUpdateScreen::Close(bool isShutdown) {
    if (const auto events = GameFacade::Event()) {
        events->UnRegisterAll(this);
    }
    if (const auto resources = GameFacade::Resource()) {
        resources->Manager().ResourceUpdateFailure.RemoveAll(this);
    }
    // Only an update that has not reported back is stopped, and a second Close skips this.
    if (std::exchange(m_IsUpdating, false)) {
        StopRunningGroupUpdate();
    }
    m_Panels.Cancel();
    ClosePanel(m_Panel, isShutdown);
    list_ResNames.clear();
}

void GroupUpdateScreen::OnPanelOpened() {
    m_Panel->SetProgress(0, kUpdating);
    if (m_GroupNames.empty()) {
        // The callback may call Close, which drops the panel, so nothing here is touched after it.
        m_Ended(true);
        return;
    }
    const auto name = ExperienceResources::FirstIncompleteGroup(m_GroupNames);
    if (!name) {
        ZellDebug::Log("资源组名单列表已全部更新完成");
        m_Ended(true);
        return;
    }
    // The pointer is not null, since the search returns only names whose group exists.
    StartUpdate(*GameFacade::Resource()->GetResourceGroup(*name));
}

void GroupUpdateScreen::StartUpdate(const IResourceGroup& group) {
    m_UpdateTotalCompressedLength = group.TotalCompressedLength();
    ZellDebug::Log(">>>>资源组 '{0}' 需要更新的资源数 '{1}' , 压缩后大小 '{2}' ", group.Name(), group.TotalCount(),
                   ZellTools::GetFileSize(m_UpdateTotalCompressedLength));
    const std::vector<std::string> names = group.GetResourceNames();
    list_ResNames = {names.begin(), names.end()};
    // Comes before the downloads are resumed and the update is requested, so that no event raised
    // by either is missed.
    Listen();
    // The background update of the sand table may have left files of this group on their way, or arrived and held.
    // No start comes for those, so they get their entries here, and held ones are announced again.
    for (IABDownload* download : GetAllABDownloads()) {
        if (list_ResNames.contains(download->ABResourceName())) {
            m_UpdateLengthData.Add(download->ABResourceName(), {});
            download->ResumeFireCompleteEvent();
        }
    }
    // Set before the request: were OnComplete called from within it, setting the flag afterwards
    // would leave it on for an update that is over.
    m_IsUpdating = true;
    GameFacade::Resource()->UpdateResources(group.Name(), {this, &GroupUpdateScreen::OnComplete});
}

void GroupUpdateScreen::Listen() {
    const auto events = GameFacade::Event();
    // Only the group's own resources count; a change of their bytes is shown.
    events->Register(MsgEvent::Resource::ResUpdateStart, this,
                     [this](Base::Object*, const ResourceUpdateStartEventArgs& e) {
                         if (list_ResNames.contains(e.Name) && TakeStart(m_UpdateLengthData, e.Name)) {
                             RefreshProgress();
                         }
                     });
    events->Register(MsgEvent::Resource::ResUpdateChanged, this,
                     [this](Base::Object*, const ResourceUpdateChangedEventArgs& e) {
                         if (list_ResNames.contains(e.Name) && SetLength(m_UpdateLengthData, e.Name, e.CurrentLength)) {
                             RefreshProgress();
                         }
                     });
    events->Register(
        MsgEvent::Resource::ResUpdateSuccess, this, [this](Base::Object*, const ResourceUpdateSuccessEventArgs& e) {
            // The entry takes the whole compressed length, so a finished file counts in full
            // whatever the last change event said.
            if (list_ResNames.contains(e.Name) && SetLength(m_UpdateLengthData, e.Name, e.CompressedLength)) {
                RefreshProgress();
            }
        });
    events->Register(MsgEvent::Resource::ResUpdateFailure, this,
                     [this](Base::Object*, const ResourceUpdateFailureEventArgs& e) {
                         if (list_ResNames.contains(e.Name) && TakeFailure(m_UpdateLengthData, e)) {
                             RefreshProgress();
                         }
                     });
    // Heard from the manager itself: the bus brings a failure only after the group's callback, which must know why.
    ZellFramework::IResourceManager& manager = GameFacade::Resource()->Manager();
    // Removed first, so that listening again leaves one handler and not two.
    manager.ResourceUpdateFailure.RemoveAll(this);
    manager.ResourceUpdateFailure.Add(this, [this](const ResourceUpdateFailureEventArgs& e) {
        // Added to the flag and not assigned, so a later failure for another reason does not wipe
        // out an earlier one for lack of room.
        m_IsDiskFull |= e.IsDiskFull && list_ResNames.contains(e.Name);
    });
    // A file of the bundle agents waits to be stored until someone says so; the visitor is waiting for it.
    events->Register(MsgEvent::Download::DownloadFinally, this, [](Base::Object* sender, const BaseEventArgs&) {
        if (auto* download = dynamic_cast<IABDownload*>(sender)) {
            download->InvokeCompleteCallback();
        }
    });
}

void GroupUpdateScreen::RefreshProgress() {
    if (!m_Panel) {
        return;
    }
    const std::int64_t total = m_UpdateTotalCompressedLength;
    const float progress = ProgressOf(SumOf(m_UpdateLengthData), total);
    if (progress > m_Range) {
        // The threshold is the progress rounded to two decimals plus a hundredth: 0.254 gives 0.25
        // and then 0.26, so the next repaint needs more than 0.26. Progress that falls back is not
        // painted either.
        m_Range = Base::Text::Parse<float>(Base::Format("{0:f2}", progress)).value_or(progress) + 0.01F;
        m_Panel->SetProgress(progress, kUpdating);
    }
}

void GroupUpdateScreen::OnComplete(IResourceGroup& group, bool result) {
    // Cleared before the callback, so that a Close from within it does not try to stop an update
    // that has ended.
    m_IsUpdating = false;
    LogGroupResult(group.Name(), result);
    if (!result && m_IsDiskFull) {
        // Trying again would only fill the disk again. The panel stays with the cause, and files still on their way
        // no longer move its progress.
        GameFacade::Event()->UnRegisterAll(this);
        GameFacade::Resource()->Manager().ResourceUpdateFailure.RemoveAll(this);
        if (m_Panel) {
            // Painted directly, without the m_Range test, because the line has to change even if
            // the progress has not moved.
            m_Panel->SetProgress(ProgressOf(SumOf(m_UpdateLengthData), m_UpdateTotalCompressedLength),
                                 Base::Format("更新资源素材失败: {0}, {1}", kLackOfRoom, kMakeRoom));
        }
        return;
    }
    m_Ended(result);
}

std::string GroupUpdateScreen::GetByteLengthString(std::int64_t byteLength) {
    constexpr std::string_view kUnits[] = {"Bytes", "KB", "MB", "GB", "TB", "PB", "EB"};
    auto amount = static_cast<double>(byteLength);
    std::size_t unit = 0;
    // 1536 is divided once and gives "1.50 KB"; 1023 is not divided and stays "1023 Bytes". The
    // largest 64-bit value ends just under or at 8 EB, so the index stays within the table.
    for (; amount >= 1024; ++unit) {
        amount /= 1024;
    }
    return Base::Format(unit == 0 ? "{0:F0} {1}" : "{0:F2} {1}", amount, kUnits[unit]);
}

} // namespace GM

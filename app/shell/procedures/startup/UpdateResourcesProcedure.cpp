/*
 * Downloads the outdated resource groups one at a time, after the visitor has agreed to the size.
 * OnEnter asks the question or, if the state machine already holds the agreed size text, starts
 * the next group at once. OnGroupComplete only sets a flag on success; OnUpdate then enters the
 * same procedure again, which drops the old panel and lengths and looks for the next group. With
 * two outdated groups the first entry loads one, the second the other, and the third finds none
 * and goes to the preload. Meanwhile the event handlers keep the lengths per resource, and
 * OnUpdate passes their sum to the panel.
 */
#include "app/shell/procedures/startup/UpdateResourcesProcedure.h"

#include "app/shell/procedures/ChangeSceneProcedure.h"
#include "app/shell/procedures/HomeWebProcedure.h"
#include "app/shell/procedures/startup/PreloadProcedure.h"
#include "app/shell/services/CustomDataComp.h"
#include "app/shell/services/GMConstant.h"
#include "app/shell/services/GameFacade.h"
#include "app/shell/services/update/DownloadProgress.h"
#include "app/shell/services/update/LackOfRoom.h"
#include "app/ui/panels/DialogParams.h"
#include "app/ui/panels/UpdateResourcePanel.h"
#include "base/File.h"
#include "framework/host/EventComp.h"
#include "framework/host/ZellTools.h"
#include "framework/resource/host/DownloadComp.h"
#include "framework/resource/host/ResourceComp.h"

#include <set>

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
    // A group at 0.5 is returned and a group at 1 is not, so a partly downloaded group is taken up
    // again.
    IResourceGroup* group = GameFacade::Resource()->GetResourceGroup(name);
    return group != nullptr && group->Progress() < 1 ? group : nullptr;
}

/// What the group still lacks on the disk: as it is downloaded or as it is stored, whichever takes more.
std::int64_t RoomNeeded(const IResourceGroup& group) {
    // For example, with 100 MB stored of which 40 are ready, and 50 MB compressed of which 20 are
    // ready, the two remainders are 60 and 30, and the answer is 60 MB.
    return std::max(group.TotalLength() - group.ReadyLength(),
                    group.TotalCompressedLength() - group.ReadyCompressedLength());
}

/// Of the disk that the downloads are stored on.
std::int64_t FreeRoom() {
    return Base::File::FreeSpace(GameFacade::Resource()->ReadWritePath());
}

/// "存储空间不足..." when the disk has too little room for `needed` bytes; otherwise empty.
std::string LackOfRoom(std::int64_t needed) {
    // Read once, so that the comparison and the text use the same figure. Needing exactly what is
    // free counts as enough.
    const std::int64_t free = FreeRoom();
    return needed > free ? Base::Format("{0}: 需要{1}, 可用{2},\n{3}", kLackOfRoom, GetFileSize(needed),
                                        GetFileSize(free), kMakeRoom)
                         : "";
}

/// What the size question offers.
struct Offer {
    /// One for each content package with something to download.
    std::string lines;
    /// Compressed, as downloaded.
    std::int64_t total = 0;
    /// The room that it takes on the disk.
    std::int64_t needed = 0;
};

Offer OfferedDownload() {
    const auto& packages = GameFacade::CustomData()->Config()->ResGroup;
    Offer offer;
    std::set<std::string> counted;
    // Stops at the shorter of the two lists: a package without a line of text is left out, and a
    // line without a package is not used.
    for (std::size_t i = 0; i < std::min(packages.size(), std::size(kPackageLines)); ++i) {
        std::int64_t size = 0;
        for (const std::string& name : packages[i]) {
            const IResourceGroup* group = FindOutdatedGroup(name);
            size += group != nullptr ? group->TotalCompressedLength() : 0;
            // A group may be listed in more than one package but fills the disk once. If it lacks
            // 60 MB and appears twice, the second insert reports false and the room stays at 60,
            // not 120.
            offer.needed += group != nullptr && counted.insert(name).second ? RoomNeeded(*group) : 0;
        }
        // A package with nothing to download gets no line.
        offer.lines += size > 0 ? Base::Format(kPackageLines[i], GetFileSize(size)) : "";
        offer.total += size;
    }
    return offer;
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
    // Heard from the manager itself, because the group's callback must know the cause, and the bus brings the
    // failure only after it.
    GameFacade::Resource()->Manager().ResourceUpdateFailure.Add(
        this, [this](const ResourceUpdateFailureEventArgs& e) { m_IsDiskFull |= e.IsDiskFull; });
    // Lengths and flags belong to one group, and this also runs on the entry after each group.
    // Without the clearing, the sum would still hold the previous group's bytes while the total is
    // the new group's.
    m_UpdateLengthData.Clear();
    m_UpdateResourcesComplete = false;
    m_IsDiskFull = false;
    // The stored text doubles as the sign that the visitor has agreed, so later entries do not ask
    // again.
    if (performFsm->HasData(FsmData_ResUpdateSizeText)) {
        UpdateNextGroup();
    } else {
        AskOrUpdate();
    }
}

void UpdateResourcesProcedure::AskOrUpdate() {
    const Offer offer = OfferedDownload();
    // Nothing to offer does not end the procedure by itself: the offer comes from the configured
    // packages, while UpdateNextGroup goes by the list in the state machine's data.
    if (offer.total <= 0) {
        UpdateNextGroup();
        return;
    }
    const std::string text = offer.lines + Base::Format("\n需要下载大约{0}数据,\n", GetFileSize(offer.total));
    if (const std::string lack = LackOfRoom(offer.needed); !lack.empty()) {
        TellOfLackOfRoom(text + lack);
    } else {
        Ask(text + "为体验完整互动是否允许后台自动更新?");
    }
}

void UpdateResourcesProcedure::OnUpdate(float /*elapseSeconds*/, float /*realElapseSeconds*/) {
    // Takes the flag and clears it in one step, so any number of changes since the last update
    // costs one refresh.
    if (std::exchange(m_ProgressHasChanged, false)) {
        RefreshProgress();
    }
    if (m_UpdateResourcesComplete) {
        // Changing to its own type runs OnLeave and then OnEnter, which is how the next group gets
        // a fresh start.
        ChangeState<UpdateResourcesProcedure>();
    }
}

void UpdateResourcesProcedure::OnLeave(bool isShutdown) {
    // The resource component may be gone by the time the app shuts down. While it exists the
    // handler must be removed, as it captures this and the next entry adds another.
    if (const auto resources = GameFacade::Resource()) {
        resources->Manager().ResourceUpdateFailure.RemoveAll(this);
    }
    // The member is emptied before the panel's whole object is destroyed, so the next call of
    // Panel builds a new one.
    if (const auto panel = std::exchange(m_UpdateResourcePanel, nullptr)) {
        Engine::Destroy(&panel->Owner());
    }
    ListeningProcedure::OnLeave(isShutdown);
}

// Builds the panel on first use and returns the same one until OnLeave.
UpdateResourcePanel* UpdateResourcesProcedure::Panel() {
    const Engine::Template* source = GameFacade::CustomData()->ResUpdatePanelTemplate();
    if (!m_UpdateResourcePanel && source != nullptr) {
        m_UpdateResourcePanel = Engine::Instantiate(*source)->Require<UpdateResourcePanel>();
    }
    return m_UpdateResourcePanel;
}

void UpdateResourcesProcedure::Ask(const std::string& sizeText) {
    OpenDialog(sizeText, "允许", [this, sizeText] {
        // Stored only on agreement, and before the download starts, so that the entry after the
        // first group finds it. Declining stores nothing.
        performFsm->SetData<VarString>(FsmData_ResUpdateSizeText, sizeText);
        UpdateNextGroup();
    });
}

void UpdateResourcesProcedure::TellOfLackOfRoom(const std::string& message) {
    ZellDebug::LogWarning("{0}", message);
    // Trying again asks the size question again, which looks at the room again.
    OpenDialog(message, "重试", [this] { AskOrUpdate(); });
}

void UpdateResourcesProcedure::OpenDialog(const std::string& message, std::string confirmText,
                                          std::function<void()> confirmed) {
    // Also creates the panel. The code below and the confirm button use m_UpdateResourcePanel
    // without looking at it again.
    Require(Panel(), "未设置更新界面的模板,无法询问是否下载");
    const auto confirm = [this, confirmed = std::move(confirmed)](const Base::UserData&) {
        // Closed before the action runs, because trying again may open the next dialog on the same
        // panel, and closing afterwards would take that one away.
        m_UpdateResourcePanel->CloseDialog2();
        confirmed();
    };
    const auto decline = [this](const Base::UserData&) {
        // The destination is put in place before the state changes, so that it is there when the
        // scene change begins.
        performFsm->SetData<VarType>(FsmData_NextProcedure, Base::Type::Of<HomeWebProcedure>());
        ChangeState<ChangeSceneProcedure>();
    };
    m_UpdateResourcePanel->OpenDialog2({.Mode = 2,
                                        .Title = "更新资源文件",
                                        .Message = message,
                                        .ConfirmText = std::move(confirmText),
                                        .OnClickConfirm = {this, confirm},
                                        .CancelText = "退出",
                                        .OnClickCancel = {this, decline}});
}

// Starts the first outdated group in list order and returns; groups that are unknown or up to date
// are passed over. Only when none is left does it go on to the preload. Without a list it logs an
// error and stays.
void UpdateResourcesProcedure::UpdateNextGroup() {
    if (!performFsm->HasData(FsmData_UpdateResGroupList)) {
        ZellDebug::LogError("未找到要更新的资源组名单列表");
        return;
    }
    const auto names = performFsm->GetValue<VarGroupList>(FsmData_UpdateResGroupList);
    for (const std::string& name : *names) {
        if (const IResourceGroup* group = FindOutdatedGroup(name)) {
            // Set before the update starts, as RefreshProgress measures the received bytes against
            // it.
            m_UpdateTotalCompressedLength = group->TotalCompressedLength();
            // Called only to have the panel there for the progress. Without a template the
            // download still runs, unseen.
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
    // Only noted here; OnUpdate makes the change of state, outside the resource manager's
    // callback.
    m_UpdateResourcesComplete = result;
    if (result) {
        return;
    }
    if (!m_IsDiskFull) {
        GameFacade::Restart();
        return;
    }
    // A restart would only fill the disk again. The question is asked anew, so that the room is looked at again.
    performFsm->RemoveData(FsmData_ResUpdateSizeText);
    // At least 1 byte, since a write has failed even if the group's figures say that nothing is
    // lacking. With 0 bytes free, 1 is more than 0 and the text gives both sizes. With 5 MB free
    // and little lacking, the text is empty, and the message below gives only what is free.
    const std::string lack = LackOfRoom(std::max<std::int64_t>(RoomNeeded(group), 1));
    TellOfLackOfRoom(lack.empty() ? Base::Format("{0},资源文件无法保存。\n可用{1},\n{2}", kLackOfRoom,
                                                 GetFileSize(FreeRoom()), kMakeRoom)
                                  : "资源文件无法保存。\n" + lack);
}

void UpdateResourcesProcedure::OnStart(Base::Object* /*sender*/, const ResourceUpdateStartEventArgs& e) {
    // The call on the right always runs, and |= keeps a change that an earlier event of the same
    // frame has noted.
    m_ProgressHasChanged |= TakeStart(m_UpdateLengthData, e.Name);
}

void UpdateResourcesProcedure::OnChanged(Base::Object* /*sender*/, const ResourceUpdateChangedEventArgs& e) {
    m_ProgressHasChanged |= SetLength(m_UpdateLengthData, e.Name, e.CurrentLength);
}

void UpdateResourcesProcedure::OnSuccess(Base::Object* /*sender*/, const ResourceUpdateSuccessEventArgs& e) {
    // Sets the finished resource to its full compressed length, the unit in which the group's
    // total is also given.
    m_ProgressHasChanged |= SetLength(m_UpdateLengthData, e.Name, e.CompressedLength);
}

void UpdateResourcesProcedure::OnFailure(Base::Object* /*sender*/, const ResourceUpdateFailureEventArgs& e) {
    m_ProgressHasChanged |= TakeFailure(m_UpdateLengthData, e);
}

void UpdateResourcesProcedure::RefreshProgress() {
    // No panel means no template was given, or none has been built yet; the lengths are kept all
    // the same.
    if (!m_UpdateResourcePanel) {
        return;
    }
    const std::int64_t sum = SumOf(m_UpdateLengthData);
    const std::int64_t total = m_UpdateTotalCompressedLength;
    const auto speed = static_cast<std::int64_t>(GameFacade::Download()->CurrentSpeed());
    m_UpdateResourcePanel->SetProgress(ProgressOf(sum, total), Base::Format("正在下载资源文件...({0}, 速度{1}/ s)",
                                                                            SizesOf(sum, total), GetFileSize(speed)));
}

} // namespace GM

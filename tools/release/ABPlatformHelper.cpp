/*
 * Runs one platform's row: it compares the target version with a chosen source, shows the result,
 * and publishes when the panel asks. Init resets the row and selects the server as source; each
 * change of source then shows a stored comparison, makes a new one or offers a download.
 * Comparisons stay in dict_UpdateInfo until the next Init, and whether one succeeded decides if
 * the row can be ticked. Fetching and publishing end in callbacks, which update the row first and
 * then report to the panel.
 */
#include "tools/release/ABPlatformHelper.h"

#include "app/shell/services/GameFacade.h"
#include "app/ui/panels/PanelParts.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "tools/release/ABUploadCloudPanel.h"

namespace GM {
namespace {

using namespace Engine;

constexpr std::string_view kDetailButton = "bg2/Button_Detail";
// Also serves as a marker: OnSourceVersionChange compares the label with this text to recognise a
// failed download.
constexpr std::string_view kDownloadFailed = "<color=#ff0000>下载失败</color>";

} // namespace

void ABPlatformHelper::OnCreate() {
    m_ABUploadCloudPanel = Owner().FindInParents<ABUploadCloudPanel>();
    toggle_Platform = RequireInside<UI::Toggle>(Owner(), "");
    dropdown_SourceVersion = RequireInside<UI::Dropdown>(Owner(), "");
    text_UpdateCount = Owner().Require<UI::Text>("bg2/updateCount");
    text_LatestVersion = Owner().Require<UI::Text>("bg2/latestVersion");

    toggle_Platform->ValueChanged.Add(this, [this](bool) { m_ABUploadCloudPanel->JudgeSomeOneUsedHelperIsOn(); });
    dropdown_SourceVersion->ValueChanged.Add(this, &ABPlatformHelper::OnSourceVersionChange);
    OnClick(*this, kDetailButton, [this] { OnShowABInfoBtnClick(); });
}

// Drops both jobs together with the row, as their callbacks are bound to it.
void ABPlatformHelper::OnDestroy() {
    m_Fetch.reset();
    m_Publication.reset();
}

// A row that is hidden counts as off even if its tick is still set.
bool ABPlatformHelper::IsOn() const {
    return Owner().IsActive() && toggle_Platform && toggle_Platform->IsOn();
}

// The stored comparisons were made against the former target, so they must go before any source is
// selected.
void ABPlatformHelper::Init(const std::string& platformName, const std::string& targetVersion) {
    helperPlatform = platformName;
    currentTargetVersion = targetVersion;
    m_Outcome = Outcome::None;
    dict_UpdateInfo.clear();
    text_LatestVersion->SetText("");
    RequireInside<UI::Text>(toggle_Platform->Owner(), "")->SetText(platformName);
    ZellDebug::Log("{0}当前Helper平台:{1}", Owner().Name(), platformName);

    ABComp::Names sources = GameFacade::AB()->GetVersionNames(platformName);
    // The server's entry has to be first: OnSourceVersionChange takes index 0 to mean the server,
    // and the local versions follow from index 1.
    sources.emplace(sources.begin(), Publication::ServerStr);
    dropdown_SourceVersion->SetOptions(std::move(sources));
    OnSourceVersionChange(0);
}

// The tick is cleared first, so that consent given for one source never carries over to another.
// The stored results are looked up before anything else; a failed comparison is stored too, and is
// not tried again until Init.
void ABPlatformHelper::OnSourceVersionChange(int index) {
    toggle_Platform->SetOn(false);
    currentSourceVersion = dropdown_SourceVersion->Options().at(index);
    ZellDebug::Log("{0}>helper更改目标版本:{1}", helperPlatform, currentSourceVersion);

    if (dict_UpdateInfo.contains(currentSourceVersion)) {
        ShowComparison();
    } else if (index == 0) {
        CompareWithServer();
    } else if (currentSourceVersion == currentTargetVersion) {
        // Removes only the notice of a failed download; a server version or a publishing result
        // stays in view.
        if (text_LatestVersion->GetText() == kDownloadFailed) {
            text_LatestVersion->SetText("");
        }
        // Choosing the target itself means a full upload. Nothing is stored for it, so
        // StartUpdateAB passes on no list of names.
        Show("<color=#ffa500>全量上传AB包</color>", "", true);
    } else {
        dict_UpdateInfo[currentSourceVersion] =
            GameFacade::AB()->CompareResourcePack(currentSourceVersion, currentTargetVersion, helperPlatform);
        ShowComparison();
    }
}

// Needs a record that a fetch has left in ABComp. Without one the row cannot be ticked, and the
// detail button becomes the download button.
void ABPlatformHelper::CompareWithServer() {
    const ABResMapInfo* server = GameFacade::AB()->GetResMapInfo(ABComp::CurProgramName(), helperPlatform);
    if (server == nullptr) {
        Show("<color=#ff0000>须下载服务器最新版本资源映射表比对</color>", "下载", false);
        return;
    }
    text_LatestVersion->SetText((ServiceJob::UsesTestPath() ? "测试路径版本：" : "正式路径版本：") +
                                server->ResVersion);
    dict_UpdateInfo[currentSourceVersion] =
        GameFacade::AB()->CompareResourcePack(server->VersionData, currentTargetVersion, helperPlatform);
    ShowComparison();
}

// The entry for the current source must already be stored, or at() throws. A comparison that found
// no changes still has a value, so a row showing 0 can be ticked; only a failed one cannot.
void ABPlatformHelper::ShowComparison() {
    const std::optional<ABComp::Names>& changed = dict_UpdateInfo.at(currentSourceVersion);
    Show(changed ? Base::Format("待更新AB包个数:{0}", changed->size()) : "<color=#ff0000>该版本无比对结果</color>",
         "详情", changed.has_value());
}

void ABPlatformHelper::Show(const std::string& summary, std::string_view detailLabel, bool canUpload) {
    text_UpdateCount->SetText(summary);
    RequireInside<UI::Text>(Owner(), kDetailButton)->SetText(detailLabel);
    toggle_Platform->SetInteractable(canUpload);
}

// One button with several uses, told apart by what is stored: a successful comparison opens the
// list of names, a failed one does nothing, and the server without a comparison starts a download.
void ABPlatformHelper::OnShowABInfoBtnClick() {
    if (const auto compared = dict_UpdateInfo.find(currentSourceVersion); compared != dict_UpdateInfo.end()) {
        if (compared->second) {
            m_ABUploadCloudPanel->ShowUpdateABInfo(*compared->second);
        }
    } else if (currentSourceVersion != Publication::ServerStr) {
        ZellDebug::LogError("无法查看详情");
    } else if (ABComp::CurProgramName().empty()) {
        text_LatestVersion->SetText(ABUploadCloudPanel::kNoProgramName);
    } else {
        // The cover goes up before Start, so that however soon the fetch ends, OnFetchEnded is the
        // one to lift it.
        m_ABUploadCloudPanel->ShowMask("下载中...");
        m_Fetch = std::make_unique<ServerStateFetch>(helperPlatform,
                                                     ServiceJob::Ended(this, &ABPlatformHelper::OnFetchEnded));
        m_Fetch->Start();
    }
}

// ResetBtns can safely follow ShowError, because lifting the cover does not clear the error text.
void ABPlatformHelper::OnFetchEnded(const std::string& error) {
    if (error.empty()) {
        CompareWithServer();
    } else {
        text_LatestVersion->SetText(kDownloadFailed);
        m_ABUploadCloudPanel->ShowError(error);
    }
    m_ABUploadCloudPanel->ResetBtns();
}

// The outcome is reset so that a failure from an earlier try is not read as the result of this
// one. The job is stored before Start, since it may end, and call back, within that call.
void ABPlatformHelper::StartUpdateAB() {
    m_Outcome = Outcome::None;
    const auto compared = dict_UpdateInfo.find(currentSourceVersion);
    m_Publication = std::make_unique<Publication>(helperPlatform, currentTargetVersion,
                                                  ServiceJob::Ended(this, &ABPlatformHelper::OnPublicationEnded));
    m_Publication->Start(currentSourceVersion, compared != dict_UpdateInfo.end() ? compared->second : std::nullopt);
}

// The outcome must be set before the panel is told: for the last row to end, HelperUploadComplete
// reads LastOutcome at once to decide whether to quit.
void ABPlatformHelper::OnPublicationEnded(const std::string& error) {
    m_Outcome = error.empty() ? Outcome::Registered : Outcome::Failed;
    text_LatestVersion->SetText(error.empty() ? "已发布：" + currentTargetVersion : "<color=#ff0000>上传失败</color>");
    if (!error.empty()) {
        m_ABUploadCloudPanel->ShowError(error);
    }
    m_ABUploadCloudPanel->HelperUploadComplete(*this);
}

} // namespace GM

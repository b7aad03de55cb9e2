/*
 * Connects the target version, the platform rows and the upload button. Choosing a target hands
 * its platforms to the rows in order; the rows report their ticks back, and these enable the
 * button. A press starts every ticked row and notes them in m_Uploading, from which each row is
 * removed as it ends. The last one to end lifts the cover and decides between quitting and staying
 * for another try.
 */
#include "tools/release/ABUploadCloudPanel.h"

#include "app/shell/services/GameFacade.h"
#include "app/ui/panels/PanelParts.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Text.h"
#include "tools/release/ABPlatformHelper.h"

namespace GM {
namespace {

using namespace Engine;

constexpr std::string_view kInfoPanel = "Panel/InfoPanel";
constexpr std::string_view kInfoText = "Panel/InfoPanel/info_UpdateAB";
constexpr std::string_view kMask = "Panel/Mask";
constexpr std::string_view kUploadButton = "Panel/btn_CloudResMap";
constexpr std::string_view kOutputLine = "Panel/Text_OutputDirectory";

} // namespace

void ABUploadCloudPanel::OnCreate() {
    btn_UpLoadCloudResMap = Owner().Require<UI::Button>(kUploadButton);
    btn_UpLoadCloudResMap->Clicked.Add(this, &ABUploadCloudPanel::OnUploadCloudResMap);
    // Stays disabled until JudgeSomeOneUsedHelperIsOn finds a ticked row.
    btn_UpLoadCloudResMap->SetInteractable(false);
    dropdown_TargetVersion = Owner().Require<UI::Dropdown>("Panel/Dropdown_TargetVersion");
    dropdown_TargetVersion->ValueChanged.Add(this, &ABUploadCloudPanel::OnTargetVersionChange);
    // The info panel is its own close button: a click anywhere on it hides it and empties the
    // text.
    OnClick(*this, kInfoPanel, [this] {
        Owner().Require(kInfoPanel).SetActive(false);
        SetText(kInfoText, "");
    });

    Owner().Require(kInfoPanel).SetActive(false);
    ResetBtns();
    // Rows start hidden. Their order here decides which platform each gets in
    // OnTargetVersionChange.
    for (ABPlatformHelper* row : Owner().FindAllInChildren<ABPlatformHelper>()) {
        list_PlatforHelper.emplace_back(row);
        row->Owner().SetActive(false);
    }
}

// Without a valid output folder it returns early, leaving the rows hidden and the button disabled
// under the error text. An empty version list must not get past the second check, since a target
// is read from the options below.
void ABUploadCloudPanel::OnStart() {
    const auto ab = GameFacade::AB();
    if (!ab->IsValidWorkingDirectory()) {
        SetText(kOutputLine, "<color=#ff0000>[AB]输出文件夹路径不正确,请在工具栏Resource Tools/Resource "
                             "Builder重新设置输出路径</color>");
        return;
    }
    const ABComp::Names versions = ab->GetAllVersionNames();
    if (versions.empty()) {
        ZellDebug::LogError("[AB]输出文件夹未存在任何版本");
        GameFacade::Shutdown(TypeShutdown::Quit);
        return;
    }

    const std::string program = ABComp::CurProgramName();
    SetText("Panel/TargetProgram/Text_TargetProgram", "更新项目:" + program);
    SetText(kOutputLine, program.empty() ? std::string(kNoProgramName) : "打包输出路径:" + ab->OutputDirectory());
    SetText(kUploadButton, Base::Format("上传 {0} 项目\n<color=#ffa500>{1}</color>路径",
                                        program.empty() ? "<color=#ff0000>未知</color>" : program,
                                        ServiceJob::UsesTestPath() ? "测试" : "正式"));

    // Preselects the version packed last; if its folder is not among the versions, the first entry
    // is taken.
    const auto latest = std::ranges::find(versions, ab->ResourceVersion());
    dropdown_TargetVersion->SetOptions(versions);
    // Set without notification and followed by a direct call, so the rows are filled exactly once,
    // even when the index equals the one the dropdown already had.
    dropdown_TargetVersion->SetValueWithoutNotify(latest != versions.end() ? static_cast<int>(latest - versions.begin())
                                                                           : 0);
    OnTargetVersionChange(dropdown_TargetVersion->Value());
}

// Rows and platforms are paired by position: with three rows and two platforms the third row is
// hidden.
void ABUploadCloudPanel::OnTargetVersionChange(int index) {
    const std::string target = dropdown_TargetVersion->Options().at(index);
    ZellDebug::Log("切换更新版本:{0}", target);
    const ABComp::Names platforms = GameFacade::AB()->GetPlatformsByTargetVersion(target);
    for (std::size_t i = 0; i < list_PlatforHelper.size(); ++i) {
        list_PlatforHelper[i]->Owner().SetActive(i < platforms.size());
        if (i < platforms.size()) {
            list_PlatforHelper[i]->Init(platforms[i], target);
        }
    }
    // A hidden row may have taken its tick out of the count without any change event, so the
    // button is judged again here.
    JudgeSomeOneUsedHelperIsOn();
}

// Built afresh on each call, in row order. The null test comes before IsOn, so a row that no
// longer exists is passed over.
std::vector<ABPlatformHelper*> ABUploadCloudPanel::TickedRows() const {
    std::vector<ABPlatformHelper*> rows(list_PlatforHelper.begin(), list_PlatforHelper.end());
    std::erase_if(rows, [](const ABPlatformHelper* row) { return row == nullptr || !row->IsOn(); });
    return rows;
}

// An upload needs a program name as well as a tick, so without a configuration the button never
// becomes active.
void ABUploadCloudPanel::JudgeSomeOneUsedHelperIsOn() {
    btn_UpLoadCloudResMap->SetInteractable(!ABComp::CurProgramName().empty() && !TickedRows().empty());
}

// If rows were noted one at a time, a first row that ended at once would empty m_Uploading and
// pass for the last. Noted together, two rows go from 2 to 1 and the panel keeps waiting. The
// cover also clears the old error, so raising it later would wipe out an error from a row that had
// just failed.
void ABUploadCloudPanel::OnUploadCloudResMap() {
    // Both come before the loop, in which a row may end.
    const std::vector<ABPlatformHelper*> rows = TickedRows();
    m_Uploading.assign(rows.begin(), rows.end());
    ShowMask("上传AB包中");
    for (ABPlatformHelper* row : rows) {
        ZellDebug::Log("dianji当前平台:{0}", row->HelperPlatform());
        row->StartUpdateAB();
    }
}

void ABUploadCloudPanel::HelperUploadComplete(const ABPlatformHelper& helper) {
    // The stored pointers serve only to be compared by address.
    std::erase(m_Uploading, &helper);
    if (!m_Uploading.empty()) {
        return;
    }
    ResetBtns();
    // Looks at the ticked rows, as m_Uploading is empty by now. With one Registered and one Failed
    // the panel stays open, and the next press publishes both again unless a tick is removed.
    if (std::ranges::all_of(TickedRows(), [](const ABPlatformHelper* row) {
            return row->LastOutcome() == ABPlatformHelper::Outcome::Registered;
        })) {
        ZellDebug::Info("所有平台AB包都上传成功");
        GameFacade::Shutdown(TypeShutdown::Quit);
    }
}

// The error is cleared only when the cover goes up. Lifting it leaves the text alone, so the
// reason for a failure can still be read afterwards.
void ABUploadCloudPanel::ShowMask(std::string_view content) {
    SetText(kMask, content);
    Owner().Require(kMask).SetActive(!content.empty());
    if (!content.empty()) {
        ShowError({});
    }
}

// Puts each name on a line of its own; an empty list still opens the panel, with no text.
void ABUploadCloudPanel::ShowUpdateABInfo(const std::vector<std::string>& names) {
    std::string lines;
    for (const std::string& name : names) {
        lines += name + "\n";
    }
    SetText(kInfoText, lines);
    Owner().Require(kInfoPanel).SetActive(true);
}

void ABUploadCloudPanel::ShowError(std::string_view error) {
    SetText("Panel/Text_Error", error);
}

void ABUploadCloudPanel::SetText(std::string_view path, std::string_view text) {
    RequireInside<UI::Text>(Owner(), path)->SetText(text);
}

} // namespace GM

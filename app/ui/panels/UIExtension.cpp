/*
 * Opens, finds and closes UI panels through the rows of the panel table. The three opening
 * functions differ in the rule that turns a row's asset name into a path, and share Open for the
 * rest. The path, not the class name, is what the UI component is asked about, so a lookup must
 * use the same rule as the opening did.
 */
#include "app/ui/panels/UIExtension.h"

#include "app/shell/services/GMConstant.h"
#include "app/shell/services/GMUtility.h"
#include "app/shell/services/tables/DataTableExtension.h"
#include "base/Format.h"

namespace GM {

namespace {

using AssetRule = std::string (*)(std::string_view);

// The name must equal the row's AssetName exactly. Both ways of failing are logged here, so
// callers can return without a message of their own.
const DRUIPanel* FindRow(std::string_view uiName) {
    const auto* table = GameFacade::DataTable()->GetDataTable<DRUIPanel>();
    if (table == nullptr) {
        ZellDebug::LogError("无法找到 'UIPanel' 的配置表");
        return nullptr;
    }
    const DRUIPanel* row = table->GetDataRow([uiName](const DRUIPanel& each) { return each.AssetName == uiName; });
    if (row == nullptr) {
        ZellDebug::LogWarning("无法筛选出UI界面 '{0}'的行数据", uiName);
    }
    return row;
}

std::optional<int> Open(AssetRule assetOf, std::string_view uiName, std::string_view groupName,
                        const Base::UserData& userData) {
    const DRUIPanel* row = FindRow(uiName);
    if (row == nullptr) {
        return std::nullopt;
    }
    const auto ui = GameFacade::UI();
    const std::string assetName = assetOf(row->AssetName);
    // A panel that is still loading is asked about separately from one that is open, so a second
    // request during the load is turned down too. Rows that allow several instances skip both
    // checks.
    if (!row->AllowMultiInstance && ui->IsLoadingUIPanel(assetName)) {
        ZellDebug::LogWarning(" '{0}' 正在加载中", uiName);
        return std::nullopt;
    }
    if (!row->AllowMultiInstance && ui->HasUIPanel(assetName)) {
        ZellDebug::LogWarning(" '{0}' 已存在,不能重复打开", uiName);
        return std::nullopt;
    }
    return ui->OpenUIPanel(assetName, groupName.empty() ? row->UIGroupName : groupName,
                           GMConstant::AssetPriority::UIPanelAsset, row->PauseCoveredUIForm, userData);
}

} // namespace

std::optional<int> UIExtension::OpenUIPanel(std::string_view uiName, std::string_view groupName,
                                            const Base::UserData& userData) {
    return Open(GMUtility::Asset::GetUIAsset, uiName, groupName, userData);
}

std::optional<int> UIExtension::OpenDrumUI(std::string_view uiName, const Base::UserData& userData) {
    return Open(GMUtility::Asset::GetDrumUIAsset, uiName, {}, userData);
}

std::optional<int> UIExtension::OpenMediaPlayer(std::string_view uiName, const Base::UserData& userData) {
    return Open(GMUtility::Asset::GetMediaPlayerAsset, uiName, {}, userData);
}

// Builds the path with GetUIAsset, so it looks only where OpenUIPanel opens. A missing row, panel
// or logic ends in null, and a missing row also leaves a warning in the log.
ZellStage::Runtime::UIPanelLogic* UIExtension::GetUIPanel(Base::Type type) {
    const DRUIPanel* row = FindRow(type.Name());
    const auto* panel =
        row != nullptr ? GameFacade::UI()->GetUIPanel(GMUtility::Asset::GetUIAsset(row->AssetName)) : nullptr;
    auto* logic = panel != nullptr ? panel->Logic() : nullptr;
    // The template in the header casts the result with static_cast, which checks nothing, so a
    // logic of an unrelated class has to be stopped here.
    if (logic != nullptr && !logic->GetType().DerivesFrom(type)) {
        throw Base::Error(Base::Format("The panel '{0}' has the logic '{1}'.", type.Name(), logic->GetType()));
    }
    return logic;
}

void UIExtension::CloseUIGroup(std::string_view uiGroupName) {
    const ZellFramework::IUIGroup* group = GameFacade::UI()->GetUIGroup(uiGroupName);
    if (group == nullptr) {
        return;
    }
    // The list is complete before the first Close, so the group's own list is not being walked
    // while it changes.
    std::vector<Base::Ref<BaseCanvasPanel>> panels; // Closing one may close others.
    for (ZellFramework::IUIPanel* panel : group->GetAllUIPanels()) {
        panels.emplace_back(dynamic_cast<ZellStage::Runtime::UIPanel&>(*panel).Logic<BaseCanvasPanel>());
    }
    for (BaseCanvasPanel* panel : panels) {
        if (panel != nullptr) {
            panel->Close();
        }
    }
}

} // namespace GM

/*
 * Connects the situation panel's dropdowns, buttons and scene list to the signals that its owner
 * listens to. The three dropdowns share one list, which InitDropdowns fills by position and
 * OnDropdownSelect uses to keep only one selected.
 */
#include "tools/testscenes/TestSituationPanel.h"

#include "app/ui/panels/PanelParts.h"
#include "app/ui/widgets/BtnToggleController.h"
#include "app/ui/widgets/ZellDropdown.h"
#include "engine/scene/Log.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ScrollView.h"

namespace GM {
namespace {

constexpr std::string_view kSceneList = "bg/sceneList";

} // namespace

void TestSituationPanel::OnCreate() {
    // The order of these three calls is the order in m_DropdownList, and InitDropdowns relies on
    // it: scenes, times, armies.
    AddDropdown("Button_ScenePoints", SelectScenePoint);
    AddDropdown("Button_TimePoints", SelectTimePoint);
    AddDropdown("Button_ArmyPoints", SelectArmyPoint);
    OnClick(*this, "bg/Button_Return", [this] { ReturnHomeWeb.Raise(); });
    OnClick(*this, "bg/Button_RestoreScene", [this] {
        // Null matches no dropdown, so all of them are deselected.
        OnDropdownSelect(nullptr);
        SetShown(kSceneList, true);
    });
    OnClick(*this, "bg/sceneList/sceneList/Button_Back", [this] { SetShown(kSceneList, false); });
    auto& list = *Owner().Require<Engine::UI::ScrollView>("bg/sceneList/sceneList/Scroll View");
    list.SetNormalizedPosition(Engine::UI::kAxisY, 1); // The first battles at the top.
    list.Owner().Require<BtnToggleController>("Viewport/scenesBtns")->beClick.Add(this, [this](int index) {
        RestoreScene.Raise(index);
    });
    SetShown(kSceneList, false);
    CloseMask();
}

void TestSituationPanel::AddDropdown(std::string_view name, Base::Signal<int>& chosen) {
    auto* list = Owner().Require("bg/points").Require<ZellDropdown>(name);
    m_DropdownList.emplace_back(list);
    list->OnHasSelection.Add(this, &TestSituationPanel::OnDropdownSelect);
    list->OnValueChange.Add(this, [this, list, &chosen](int index) {
        Engine::Log::Info("选择:" + list->Options().at(index).text);
        // The mask goes up before the signal is raised. In the other order, a listener that closes
        // the mask at once would have it shown again afterwards.
        SetShown("bg/mask", true);
        chosen.Raise(index);
    });
}

void TestSituationPanel::InitDropdowns(const Names& scenes, const Names& times, const Names& armies) {
    for (std::size_t i = 0; const Names* names : {&scenes, &times, &armies}) {
        // The checked access needs the three dropdowns that OnCreate adds, so OnCreate must have
        // run.
        ZellDropdown& list = *m_DropdownList.at(i++);
        list.ClearOptions();
        list.AddOptions(*names);
    }
}

void TestSituationPanel::OnDropdownSelect(const ZellDropdown* opened) {
    for (const auto& list : m_DropdownList) {
        if (list.Get() != opened) {
            list->SetDeSelect();
        }
    }
}

// An empty path means the panel itself. Alpha alone would leave an invisible part that still takes
// clicks, so input is switched along with it. The object stays active throughout.
void TestSituationPanel::SetShown(std::string_view path, bool shown) {
    auto* group = (path.empty() ? Owner() : Owner().Require(path)).GetOrAdd<Engine::UI::CanvasGroup>();
    group->SetAlpha(shown ? 1 : 0);
    group->SetInteractable(shown);
    group->SetBlocksRaycasts(shown);
}

} // namespace GM

/*
 * Turns clicks on the panel's widgets into signals, and takes calls back that set what those
 * widgets show. OnCreate finds and binds the widgets, and the other methods rely on the references
 * it stores. A choice in a dropdown puts up the mask before its signal is raised, and the mask
 * stays until CloseMask or the next OnEnter. OnExit drops the outside handlers, so a subscriber
 * has to add its own again for the next visit.
 */
#include "app/battle/panels/SituationPanel.h"

#include "app/ui/panels/PanelParts.h"
#include "app/ui/widgets/BtnToggleController.h"
#include "app/ui/widgets/ButtonExtension.h"
#include "app/ui/widgets/ZellDropdown.h"
#include "engine/scene/Log.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"

namespace GM {
namespace {

using namespace Engine;

// The old options go first, so that an index chosen later counts from the start of the new list.
void SetOptions(ZellDropdown& dropdown, const std::vector<std::string>& options) {
    dropdown.ClearOptions();
    dropdown.AddOptions(options);
}

} // namespace

void SituationPanel::OnCreate() {
    OnClick(*this, "SafeArea/Button_Return", [this] { ReturnHomeWeb.Raise(); });
    m_SceneDropdown = BindDropdown("SafeArea/points/Button_ScenePoints", SelectScenePoint);
    m_TimeDropdown = BindDropdown("SafeArea/points/Button_TimePoints", SelectTimePoint);
    m_ArmyDropdown = BindDropdown("SafeArea/points/Button_ArmyPoints", SelectArmyPoint);
    BindBattleList();

    m_PlayOrPause = RequireInside<ButtonExtension>(Owner(), "SafeArea/points/Button_PlayOrPause");
    // The flag flips before the raise, so the handler gets the new wish: from false, a click
    // raises true. The sprite is left alone here and changes when SetPlayOrPauseBtn is called.
    m_PlayOrPause->OnClick.Add(this, [this] { PlayOrPauseTimeline.Raise(m_PlayTimeline = !m_PlayTimeline); });

    m_Legend = &Owner().Require("Tuli");
    OnClick(*this, "Tuli", [this] { m_Legend->SetActive(false); });
    // An open list stays open under the legend, which its template sorts above the lists.
    OnClick(*this, "SafeArea/Button_Tuli", [this] { m_Legend->SetActive(true); });
    m_Mask = &Owner().Require("mask");
    // Has to come last, since it uses the legend, the mask and the battle list that the steps
    // above have found.
    HideOverlays();
}

// The signal is captured by reference and has to outlive the dropdown's handler, so pass one of
// the panel's own members.
ZellDropdown* SituationPanel::BindDropdown(std::string_view path, Base::Signal<int>& chosen) {
    auto* dropdown = Owner().Require<ZellDropdown>(path);
    dropdown->OnValueChange.Add(this, [this, dropdown, &chosen](int index) {
        Log::Info("选择:" + dropdown->Options().at(index).text);
        // The mask goes up before the signal is raised. A handler that calls CloseMask at once
        // then leaves it down; in the other order the mask would come up after the handler and
        // stay.
        EnableUI(m_Mask);
        chosen.Raise(index);
    });
    dropdown->OnHasSelection.Add(this, &SituationPanel::CloseDropdownsBut);
    return dropdown;
}

// A button's place in m_Battles is the index that RefreshLoadingInfo takes, so the order of the
// buttons under "scenesBtns" has to be the order of the battles.
void SituationPanel::BindBattleList() {
    m_SceneList = &Owner().Require("sceneList");
    OnClick(*this, "SafeArea/Button_RestoreScene", [this] {
        CloseDropdownsBut(nullptr);
        EnableUI(m_SceneList);
    });
    OnClick(*this, "sceneList/sceneList/Button_Back", [this] { DisableUI(m_SceneList); });

    auto& list = *m_SceneList->Require<UI::ScrollView>("sceneList/Scroll View");
    list.SetNormalizedPosition(UI::kAxisY, 1);
    auto& group = *list.Owner().Require<BtnToggleController>("Viewport/scenesBtns");
    group.beClick.Add(this, [this](int index) { RestoreScene.Raise(index); });
    for (UI::Button* button : group.Owner().FindAllInChildren<UI::Button>()) {
        m_Battles.push_back(
            {button, &button->Owner().Require("LoadingInfo"), RequireInside<UI::Text>(button->Owner(), "LoadingInfo")});
    }
}

// Null matches none of the three, so it closes them all.
void SituationPanel::CloseDropdownsBut(const ZellDropdown* kept) {
    for (ZellDropdown* dropdown : {m_SceneDropdown, m_TimeDropdown, m_ArmyDropdown}) {
        if (dropdown != kept) {
            dropdown->SetDeSelect();
        }
    }
}

void SituationPanel::HideOverlays() {
    m_Legend->SetActive(false);
    DisableUI(m_SceneList);
    DisableUI(m_Mask);
}

void SituationPanel::InitSceneDropdown(const std::vector<std::string>& options) {
    SetOptions(*m_SceneDropdown, options);
}

void SituationPanel::InitTimeDropdown(const std::vector<std::string>& options) {
    SetOptions(*m_TimeDropdown, options);
}

void SituationPanel::InitArmyDropdown(const std::vector<std::string>& options) {
    SetOptions(*m_ArmyDropdown, options);
}

void SituationPanel::SetPlayOrPauseBtn(bool waitToPlay) {
    // Keeps the flag in step with what the button shows. With waitToPlay true the flag becomes
    // false, and the next click asks to play.
    m_PlayTimeline = !waitToPlay;
    m_PlayOrPause->SetSprite(!waitToPlay);
}

void SituationPanel::CloseMask() {
    DisableUI(m_Mask);
}

void SituationPanel::RefreshLoadingInfo(int index, float progress, std::string_view content) {
    // The signed size lets a negative index be compared as it is. With five buttons, 0 to 4 pass,
    // and -1 and 5 return.
    if (index < 0 || index >= std::ssize(m_Battles)) {
        return;
    }
    const BattleButton& battle = m_Battles[index];
    // At 0.99 the button is still off and its info visible; at 1 both switch over. The text is set
    // in either case, also while its object is being hidden.
    battle.button->SetInteractable(progress >= 1);
    progress >= 1 ? DisableUI(battle.loadingInfo) : EnableUI(battle.loadingInfo);
    battle.loadingText->SetText(content);
}

void SituationPanel::OnEnter(const Base::UserData& userData) {
    BaseCanvasPanel::OnEnter(userData);
    HideOverlays();
    CloseDropdownsBut(nullptr); // The timeline may have ended while one was open.
}

void SituationPanel::OnExit(bool isShutdown, const Base::UserData& userData) {
    BaseCanvasPanel::OnExit(isShutdown, userData);
    for (ZellDropdown* dropdown : {m_SceneDropdown, m_TimeDropdown, m_ArmyDropdown}) {
        dropdown->OnExit();
    }
    m_PlayOrPause->ResetExtension();
    // These four share the type Signal<int> and fit one loop; the two below have other types and
    // are cleared by themselves.
    for (auto* signal : {&SelectScenePoint, &SelectTimePoint, &SelectArmyPoint, &RestoreScene}) {
        signal->Clear();
    }
    ReturnHomeWeb.Clear();
    PlayOrPauseTimeline.Clear();
}

} // namespace GM

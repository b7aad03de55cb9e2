/*
 * Passes the clicks on the start and return buttons on as signals, and lets the owner set the
 * button's state, its line and the introduction. OnCreate has to run before the setters, which use
 * the widgets it finds. OnExit undoes what one visit has set.
 */
#include "app/battle/panels/StartPanel.h"

#include "app/ui/panels/PanelParts.h"
#include "engine/ui/Text.h"
#include "framework/host/ZellUtilityExtension.h"

namespace GM {

using ZellStage::Runtime::ZellUtilityExtension::TableText;

void StartPanel::OnCreate() {
    m_StartButton = Owner().Require<Engine::UI::Button>("SafeArea/Button_Start");
    m_StartButton->Clicked.Add(this, [this] { StartGame.Raise(); });
    m_Loading = RequireInside<Engine::UI::Text>(Owner(), "SafeArea/Button_Start");
    OnClick(*this, "SafeArea/Button_Return", [this] { ReturnHomeWeb.Raise(); });
    m_Content = RequireInside<Engine::UI::Text>(Owner(), "SafeArea/main");
    TableText(*m_Content);
}

void StartPanel::SetStartBtnOnOff(bool isOn) {
    m_StartButton->SetInteractable(isOn);
}

void StartPanel::SetLoadingContent(std::string_view content) {
    m_Loading->SetText(content);
}

void StartPanel::InitPanel(std::string_view content) {
    TableText(*m_Content, content);
}

void StartPanel::OnExit(bool isShutdown, const Base::UserData& userData) {
    BaseCanvasPanel::OnExit(isShutdown, userData);
    // The buttons stay bound to the signals; what goes is the outside handlers, so each opening
    // has to add its own.
    StartGame.Clear();
    ReturnHomeWeb.Clear();
    // This instance may next serve a restart, which has nothing to wait for.
    SetStartBtnOnOff(true);
    SetLoadingContent("");
}

} // namespace GM

/*
 * Offers start and exit as signals, and lets a caller set the loading text and whether start can
 * be pressed. The button and the label are looked up once in OnCreate, so the setters need it to
 * have run. OnExit clears both signals, so handlers must be added for each opening.
 */
#include "app/drum/panels/DrumStartPanel.h"

#include "app/drum/panels/ClickSound.h"
#include "engine/ui/Text.h"
#include "framework/host/ZellUtilityExtension.h"

namespace GM {

using Engine::UI::Text;

void DrumStartPanel::OnCreate() {
    m_Start = Owner().Require<Engine::UI::Button>("SafeArea/Button_Start");
    m_Loading = Owner().Require<Text>("SafeArea/Text_Loading");
    ForwardClick(*this, "SafeArea/Button_Start", ClickStart);
    ForwardClick(*this, "SafeArea/Button_Exit", ClickExit);
    ZellStage::Runtime::ZellUtilityExtension::TableText(*Owner().Require<Text>("SafeArea/main/Text_Content"));
}

void DrumStartPanel::SetStartBtnOnOff(bool isOn) {
    m_Start->SetInteractable(isOn);
}

void DrumStartPanel::SetLoadingContent(std::string_view content) {
    m_Loading->SetText(content);
}

void DrumStartPanel::OnExit(bool isShutdown, const Base::UserData& userData) {
    BaseCanvasPanel::OnExit(isShutdown, userData);
    ClearAll(ClickStart, ClickExit);
}

} // namespace GM

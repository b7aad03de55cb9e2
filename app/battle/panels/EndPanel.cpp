/*
 * Shows the closing text and turns its two buttons into signals, which the panel's user connects
 * after opening it.
 */
#include "app/battle/panels/EndPanel.h"

#include "app/ui/panels/PanelParts.h"
#include "engine/ui/Text.h"
#include "framework/host/ZellUtilityExtension.h"

namespace GM {

void EndPanel::OnCreate() {
    OnClick(*this, "SafeArea/Button_ReStart", [this] { ReStartGame.Raise(); });
    OnClick(*this, "SafeArea/Button_Return", [this] { ReturnHomeWeb.Raise(); });
    m_Content = RequireInside<Engine::UI::Text>(Owner(), "SafeArea/main");
}

void EndPanel::InitPanel(std::string_view content) {
    ZellStage::Runtime::ZellUtilityExtension::TableText(*m_Content, content);
}

void EndPanel::OnExit(bool isShutdown, const Base::UserData& userData) {
    BaseCanvasPanel::OnExit(isShutdown, userData);
    // Drops the handlers of this opening, so that a later one does not restart or return twice.
    ReStartGame.Clear();
    ReturnHomeWeb.Clear();
}

} // namespace GM

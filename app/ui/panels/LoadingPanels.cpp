/*
 * Shows loading progress on two screens: one passes it to a ProgressView that is stepped each
 * frame while the panel is open, the other writes it straight to a slider and a text.
 */
#include "app/ui/panels/LoadingPanels.h"

#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace GM {

void LoadingPanelH::OnEnter(const Base::UserData& userData) {
    BaseCanvasPanel::OnEnter(userData);
    // A reused panel would otherwise still show the progress of its last loading.
    SetProgress(0, "");
}

void LoadingPanelH::OnFrame() {
    if (Available()) { // Waiting in the pool, it would have the canvas rebuilt for nothing.
        m_Progress.Step();
    }
}

void SceneLoadingPanel::SetProgress(float progress, std::string_view description) {
    m_Progress->SetValue(progress);
    m_Description->SetText(description);
}

void SceneLoadingPanel::OnEnter(const Base::UserData& userData) {
    BaseCanvasPanel::OnEnter(userData);
    SetProgress(0, "");
}

void SceneLoadingPanel::OnCreate() {
    m_Description = Owner().Require<Engine::UI::Text>("bg/Text_Description");
    m_Progress = Owner().Require<Engine::UI::Slider>("bg/Slider_Progress");
}

} // namespace GM

#pragma once

#include "app/ui/panels/BaseCanvasPanel.h"
#include "base/Signal.h"

namespace Engine::UI {
class Button;
class Text;
} // namespace Engine::UI

namespace GM {

/// The battle's title page. Its handlers are dropped when it closes.
class StartPanel final : public BaseCanvasPanel {
public:
    /// The row of the "Sound" table that its states play with it.
    static constexpr int kJingle = 90006;

    Base::Signal<> StartGame;
    Base::Signal<> ReturnHomeWeb;

    void SetStartBtnOnOff(bool isOn);
    /// The line that goes with the start button while the sand table is being made ready.
    void SetLoadingContent(std::string_view content);
    /// In place of the template's own introduction.
    void InitPanel(std::string_view content);

    void OnExit(bool isShutdown, const Base::UserData& userData) override;

private:
    void OnCreate() override;

    Base::Ref<Engine::UI::Button> m_StartButton;
    Base::Ref<Engine::UI::Text> m_Loading;
    Base::Ref<Engine::UI::Text> m_Content;
};

} // namespace GM

#pragma once

#include "app/ui/panels/BaseCanvasPanel.h"
#include "base/Signal.h"

namespace Engine::UI {
class Button;
class Text;
} // namespace Engine::UI

namespace GM {

/// The workshop's title page. Its handlers are dropped when it closes.
class DrumStartPanel final : public BaseCanvasPanel {
public:
    Base::Signal<> ClickStart;
    Base::Signal<> ClickExit;

    void SetStartBtnOnOff(bool isOn);
    void SetLoadingContent(std::string_view content);

    void OnExit(bool isShutdown, const Base::UserData& userData) override;

private:
    void OnCreate() override;

    Base::Ref<Engine::UI::Button> m_Start;
    Base::Ref<Engine::UI::Text> m_Loading;
};

} // namespace GM

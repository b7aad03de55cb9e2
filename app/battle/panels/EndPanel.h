#pragma once

#include "app/ui/panels/BaseCanvasPanel.h"
#include "base/Signal.h"

namespace Engine::UI {
class Text;
} // namespace Engine::UI

namespace GM {

/// The closing words, once the campaign has played to its end. Its handlers are dropped when it closes.
class EndPanel final : public BaseCanvasPanel {
public:
    /// The row of the "Sound" table that its state plays with it.
    static constexpr int kJingle = 90007;

    Base::Signal<> ReStartGame;
    Base::Signal<> ReturnHomeWeb;

    void InitPanel(std::string_view content);

    void OnExit(bool isShutdown, const Base::UserData& userData) override;

private:
    void OnCreate() override;

    Base::Ref<Engine::UI::Text> m_Content;
};

} // namespace GM

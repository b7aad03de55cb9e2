#pragma once

#include "app/ui/panels/BaseCanvasPanel.h"
#include "base/Signal.h"
#include "engine/animation/Tween.h"

namespace Engine {
class Texture;
namespace UI {
class RectTransform;
} // namespace UI
} // namespace Engine

namespace GM {

/// The six pages of the workshop's story. It opens blank, and its handlers are dropped when it closes.
class StoryPanel final : public BaseCanvasPanel {
public:
    using Picture = std::shared_ptr<Engine::Texture>;

    Base::Signal<> ClickStart;
    Base::Signal<> ClickAddStamp;
    Base::Signal<> ClickNamedDrum;
    Base::Signal<> ClickGoOn;

    /// By page. The first and the last have a button of their own in place of "go on"; the fifth offers that only once
    /// the furnace has done its work.
    void ShowStep1() { ShowPage(1, false); }
    void ShowStep2() { ShowPage(2, true); }
    void ShowStep3() { ShowPage(3, true); }
    void ShowStep4() { ShowPage(4, true); }
    void ShowStep5();
    void ShowStep6() { ShowPage(6, false); }

    /// The pictures of pages 3, 4 and 6. Null hides one.
    void SetStep2Texture(const Picture& texture) { SetPicture(3, texture); }
    void SetStep4Texture(const Picture& texture) { SetPicture(4, texture); }
    void SetStep5Texture(const Picture& texture) { SetPicture(6, texture); }

    /// An empty rectangle to take pictures by, first given that size and position unless all four numbers are 0.
    [[nodiscard]] Engine::UI::RectTransform& GetCaptureArea(const Engine::Rect& rect);

    /// While it is on, it pulses.
    void SetGoOnBtn(bool isOn);

    void OnEnter(const Base::UserData& userData) override;
    void OnExit(bool isShutdown, const Base::UserData& userData) override;

private:
    void OnCreate() override;
    [[nodiscard]] Engine::SceneObject& Page(int number) const;
    void ShowPage(int number, bool goOn);
    void SetPicture(int page, const Picture& texture);

    Engine::Tween m_Pulse;
};

} // namespace GM

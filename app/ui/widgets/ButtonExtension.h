#pragma once

#include "base/Signal.h"
#include "engine/render/Texture.h"
#include "engine/scene/Component.h"
#include "engine/ui/PointerEvent.h"

namespace GM {

/// A two-state button, such as play and pause: each click flips the override picture of the image beside it, and
/// further clicks are refused for a while.
class ButtonExtension final : public Engine::Component,
                              public Engine::UI::IPointerHoverHandler,
                              public Engine::UI::IPointerPressHandler,
                              public Engine::UI::IPointerClickHandler {
public:
    Base::Signal<> OnHover;
    Base::Signal<> OnClickDown;
    /// Only for a click that is accepted.
    Base::Signal<> OnClick;

    /// True shows the image's own picture, false the second one.
    void SetSprite(bool setNull);
    /// Back to the first picture, and ready for a click.
    void ResetExtension();

    void OnPointerEnter(const Engine::UI::PointerEvent& event) override;
    void OnPointerDown(const Engine::UI::PointerEvent& event) override;
    void OnPointerClick(const Engine::UI::PointerEvent& event) override;
    void DeclareFields(Base::Fields& fields) override;

protected:
    void OnDisable() override { ResetExtension(); }

private:
    float m_ClickIntervalTime = 1; ///< Seconds of game time.
    std::shared_ptr<Engine::Texture> m_OverrideSprite;
    Engine::RoutineHandle m_ClickLock;
};

} // namespace GM

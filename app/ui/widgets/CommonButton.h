/*
 * Declares a button that shows its state by opacity: full at rest, dimmer under the pointer,
 * dimmest while pressed. The handlers choose an alpha and a time, and FadeTo applies them to the
 * canvas group.
 */
#pragma once

#include "engine/ui/PointerEvent.h"
#include "engine/ui/Reaction.h"

namespace Engine::UI {
class CanvasGroup;
} // namespace Engine::UI

namespace GM {

/// Answers hovering and pressing by fading its object.
class CommonButton final : public Engine::Component,
                           public Engine::UI::IPointerHoverHandler,
                           public Engine::UI::IPointerPressHandler {
public:
    // In seconds, for the pointer's coming and going; a press or release takes effect at once.
    static constexpr float FadeTime = 0.3F;
    static constexpr float OnHoverAlpha = 0.7F;
    static constexpr float OnClickAlpha = 0.6F;

    void OnPointerEnter(const Engine::UI::PointerEvent& event) override;
    void OnPointerExit(const Engine::UI::PointerEvent& event) override;
    void OnPointerDown(const Engine::UI::PointerEvent& event) override;
    void OnPointerUp(const Engine::UI::PointerEvent& event) override;
    void DeclareFields(Base::Fields& fields) override;

protected:
    void OnCreate() override;
    // Without this, a button disabled while dimmed would come back dimmed.
    void OnDisable() override { FadeTo(1, 0); }

private:
    void FadeTo(float alpha, float seconds);

    std::vector<Engine::UI::Reaction> m_OnHover;
    // Run when the left button goes down, not when it is released.
    std::vector<Engine::UI::Reaction> m_OnClick;
    Base::Ref<Engine::UI::CanvasGroup> m_CanvasGroup;
};

} // namespace GM

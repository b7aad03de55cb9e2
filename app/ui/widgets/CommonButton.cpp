/*
 * Turns pointer events into changes of opacity and runs the reactions set in the fields. Each
 * handler goes through FadeTo, which drops the fade under way, so the latest event decides the
 * look.
 */
#include "app/ui/widgets/CommonButton.h"

#include "engine/ui/CanvasGroup.h"
#include "framework/host/ZellUtilityExtension.h"

namespace GM {

using Engine::MouseButton;
using Engine::UI::PointerEvent;

void CommonButton::OnPointerEnter(const PointerEvent& /*event*/) {
    FadeTo(OnHoverAlpha, FadeTime);
    Run(m_OnHover);
}

void CommonButton::OnPointerExit(const PointerEvent& /*event*/) {
    FadeTo(1, FadeTime);
}

void CommonButton::OnPointerDown(const PointerEvent& event) {
    if (event.button == MouseButton::Left) {
        FadeTo(OnClickAlpha, 0);
        Run(m_OnClick);
    }
}

void CommonButton::OnPointerUp(const PointerEvent& event) {
    // Also when it is let go of elsewhere: it stays dimmed until the pointer comes and goes again.
    if (event.button == MouseButton::Left) {
        FadeTo(OnHoverAlpha, 0);
    }
}

void CommonButton::DeclareFields(Base::Fields& fields) {
    fields("onHover", m_OnHover);
    fields("onClick", m_OnClick);
}

void CommonButton::OnCreate() {
    m_CanvasGroup = Owner().GetOrAdd<Engine::UI::CanvasGroup>();
}

void CommonButton::FadeTo(float alpha, float seconds) {
    // An older fade would go on writing its alpha over the new one. This ends every routine of the
    // component, so one started here for another purpose would stop too.
    StopAllRoutines();
    if (seconds > 0) {
        StartRoutine(ZellStage::Runtime::ZellUtilityExtension::FadeToAlpha(m_CanvasGroup, alpha, seconds));
    } else if (m_CanvasGroup) {
        m_CanvasGroup->SetAlpha(alpha);
    }
}

} // namespace GM

/*
 * Flips a button between two pictures on accepted clicks and reports hovering, presses and clicks.
 * No flag records the state: the image's override picture is the state, so SetSprite also decides
 * what the next click does.
 */
#include "app/ui/widgets/ButtonExtension.h"

#include "engine/scene/Log.h"
#include "engine/ui/Image.h"

namespace GM {

using Engine::MouseButton;
using Engine::UI::Image;
using Engine::UI::PointerEvent;

void ButtonExtension::SetSprite(bool setNull) {
    if (auto* image = Owner().Get<Image>()) {
        image->SetOverrideSprite(setNull ? nullptr : m_OverrideSprite);
    }
}

void ButtonExtension::ResetExtension() {
    m_ClickLock.Stop();
    SetSprite(true);
}

void ButtonExtension::OnPointerEnter(const PointerEvent& /*event*/) {
    OnHover.Raise();
}

void ButtonExtension::OnPointerDown(const PointerEvent& event) {
    if (event.button == MouseButton::Left) {
        OnClickDown.Raise();
    }
}

void ButtonExtension::OnPointerClick(const PointerEvent& event) {
    if (event.button != MouseButton::Left) {
        return;
    }
    if (m_ClickLock.IsRunning()) {
        Engine::Log::Warning("频繁点击了 " + Owner().Name());
        return;
    }
    const auto* image = Owner().Get<Image>();
    // If the second picture is showing this is true and takes it off; otherwise it puts it on.
    SetSprite(image != nullptr && image->OverrideSprite() == m_OverrideSprite);
    // An empty routine serves as the timer. It starts before OnClick is raised, so that a handler
    // can lift it with ResetExtension.
    m_ClickLock = CallLater(m_ClickIntervalTime, [] {});
    OnClick.Raise();
}

void ButtonExtension::DeclareFields(Base::Fields& fields) {
    fields("clickIntervalTime", m_ClickIntervalTime);
    fields("overrideSprite", m_OverrideSprite);
}

} // namespace GM

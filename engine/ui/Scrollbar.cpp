/*
 * Turns a pointer on the track into a value from 0 to 1 and places the handle by its anchors.
 * Dragging goes through SetValue, which raises the signal, while an owner that only mirrors its
 * state calls Show.
 */
#include "engine/ui/Scrollbar.h"

#include <algorithm>

namespace Engine::UI {

namespace {

/// So that the handle of a very long list can still be caught.
constexpr float kSmallestHandle = 0.08F;

} // namespace

void Scrollbar::SetValue(float value) {
    // Compares the clamped value, so pushing on past an end raises nothing.
    if (Clamp01(value) != m_Value) {
        Show(value, m_Size);
        ValueChanged.Raise(m_Value);
    }
}

void Scrollbar::Show(float value, float size) {
    m_Value = Clamp01(value);
    m_Size = std::max(Clamp01(size), kSmallestHandle);
    if (m_Handle) {
        // The value covers only the free length: size 0.2 and value 0.5 span 0.4 to 0.6.
        const float start = m_Value * (1 - m_Size);
        m_Handle->Span(MainAxis(), start, start + m_Size);
    }
}

void Scrollbar::OnPointerDown(const PointerEvent& event) {
    Selectable::OnPointerDown(event);
    const float grip = FractionAt(event.position).value_or(0) - m_Value * (1 - m_Size);
    // With that handle, a press at 0.45 keeps a grip of 0.05; one at 0.9 misses and takes 0.1.
    m_Grip = grip >= 0 && grip <= m_Size ? grip : m_Size / 2; // Beside the handle, it jumps to the pointer.
    OnDrag(event);
}

void Scrollbar::OnDrag(const PointerEvent& event) {
    // A handle as long as the track leaves no free length to divide by.
    if (const std::optional<float> fraction = FractionAt(event.position); fraction && m_Size < 1 && Accepts(event)) {
        SetValue((*fraction - m_Grip) / (1 - m_Size));
    }
}

void Scrollbar::DeclareFields(Base::Fields& fields) {
    Selectable::DeclareFields(fields);
    fields("value", m_Value);
    fields("size", m_Size);
    fields("vertical", m_Vertical);
    fields("handle", m_Handle);
}

void Scrollbar::OnCreate() {
    Selectable::OnCreate();
    Show(m_Value, m_Size);
}

std::optional<float> Scrollbar::FractionAt(Vec2 screen) const {
    const RectTransform* track = m_Handle ? m_Handle->ParentTransform() : nullptr;
    const std::optional<Vec2> fraction = track != nullptr ? track->ScreenToFraction(screen) : std::nullopt;
    return fraction ? std::optional((*fraction)[MainAxis()]) : std::nullopt;
}

} // namespace Engine::UI

/*
 * Maps a value between two limits to a fraction of a track, and shows it with a handle, a fill or
 * both. Pointer input and SetRange pass through SetValue, which raises the signal only if the
 * stored value changed.
 */
#include "engine/ui/Slider.h"

#include "engine/ui/Image.h"

#include <algorithm>

namespace Engine::UI {

void Slider::SetValue(float value) {
    const float before = m_Value;
    SetValueWithoutNotify(value);
    if (m_Value != before) {
        ValueChanged.Raise(m_Value);
    }
}

void Slider::SetValueWithoutNotify(float value) {
    // Rounds before limiting, so rounding cannot carry the value out of range. If the limits are
    // crossed, the lower one wins.
    m_Value = std::max(m_Min, std::min(m_WholeNumbers ? std::round(value) : value, m_Max));
    if (m_Handle) {
        // Both anchors meet at the fraction, so the handle moves without stretching.
        m_Handle->Span(MainAxis(), Fraction(), Fraction());
    }
    if (!m_Fill) {
        return;
    }
    // An image with a fill method is cut by its amount; otherwise the rectangle itself is
    // lengthened.
    if (auto* image = m_Fill->Owner().Get<Image>(); image != nullptr && image->FillMethod() != Fill::None) {
        image->SetFillAmount(Fraction());
    } else {
        m_Fill->Span(MainAxis(), 0, Fraction());
    }
}

void Slider::SetRange(float min, float max) {
    m_Min = min;
    m_Max = max;
    SetValue(m_Value);
}

float Slider::Fraction() const {
    // For limits 10 and 30, a value of 15 gives 0.25; an empty range gives 0 instead of dividing
    // by zero.
    return m_Max > m_Min ? (m_Value - m_Min) / (m_Max - m_Min) : 0;
}

Vec2 Slider::ScreenPointAt(float fraction) const {
    const Rect track = Track().LocalRect();
    Vec2 point = track.Center();
    point[MainAxis()] = track.Min()[MainAxis()] + track.Size()[MainAxis()] * fraction;
    return Track().LocalToScreen(point);
}

void Slider::OnPointerDown(const PointerEvent& event) {
    Selectable::OnPointerDown(event);
    OnDrag(event);
}

void Slider::OnDrag(const PointerEvent& event) {
    if (const std::optional<Vec2> fraction = Track().ScreenToFraction(event.position); fraction && Accepts(event)) {
        // A pointer beyond the track gives a value outside the limits, which SetValue brings back.
        SetValue(Lerp(m_Min, m_Max, (*fraction)[MainAxis()]));
    }
}

void Slider::DeclareFields(Base::Fields& fields) {
    Selectable::DeclareFields(fields);
    fields("min", m_Min);
    fields("max", m_Max);
    fields("value", m_Value);
    fields("wholeNumbers", m_WholeNumbers);
    fields("vertical", m_Vertical);
    fields("fill", m_Fill);
    fields("handle", m_Handle);
}

void Slider::OnCreate() {
    Selectable::OnCreate();
    SetValueWithoutNotify(m_Value);
}

RectTransform& Slider::Track() const {
    // The handle's parent comes first, then the fill's, then the slider's own rectangle.
    const RectTransform* runner = m_Handle ? m_Handle : m_Fill;
    RectTransform* track = runner != nullptr ? runner->ParentTransform() : nullptr;
    return track != nullptr ? *track : Rectangle();
}

} // namespace Engine::UI

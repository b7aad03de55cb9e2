#pragma once

#include "base/Signal.h"
#include "engine/ui/Selectable.h"

namespace Engine::UI {

/// Picks a number in a range, rising to the right or upwards.
class Slider : public Selectable, public IDragHandler {
public:
    /// Raised inside the call that changes the value, by the visitor or by code, and only if it does.
    Base::Signal<float> ValueChanged;

    [[nodiscard]] float Value() const { return m_Value; }
    /// Clamped to the range, and rounded if it takes whole numbers.
    void SetValue(float value);
    void SetValueWithoutNotify(float value);

    [[nodiscard]] float MinValue() const { return m_Min; }
    [[nodiscard]] float MaxValue() const { return m_Max; }
    void SetRange(float min, float max);

    /// The value's place in the range, 0 to 1.
    [[nodiscard]] float Fraction() const;
    /// Where on the screen a pointer picks that fraction.
    [[nodiscard]] Vec2 ScreenPointAt(float fraction) const;

    void OnPointerDown(const PointerEvent& event) override;
    [[nodiscard]] bool DragsAtOnce() const override { return true; }
    void OnDrag(const PointerEvent& event) override;
    void DeclareFields(Base::Fields& fields) override;

protected:
    void OnCreate() override;
    void OnFieldsChanged() override { SetValueWithoutNotify(m_Value); }

private:
    /// The rectangle that the range runs along.
    [[nodiscard]] RectTransform& Track() const;
    [[nodiscard]] Axis MainAxis() const { return m_Vertical ? kAxisY : kAxisX; }

    float m_Min = 0;
    float m_Max = 1;
    float m_Value = 0;
    bool m_WholeNumbers = false;
    bool m_Vertical = false;
    Base::Ref<RectTransform> m_Fill;
    Base::Ref<RectTransform> m_Handle;
};

} // namespace Engine::UI

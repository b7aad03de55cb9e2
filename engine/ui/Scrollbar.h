#pragma once

#include "base/Signal.h"
#include "engine/ui/Selectable.h"

namespace Engine::UI {

/// A handle that slides along its parent: 0 at the left or the bottom, 1 at the other end.
class Scrollbar : public Selectable, public IDragHandler {
public:
    Base::Signal<float> ValueChanged;

    [[nodiscard]] float Value() const { return m_Value; }
    void SetValue(float value);
    /// Sets the value and the handle's share of the length, and tells nobody.
    void Show(float value, float size);

    void OnPointerDown(const PointerEvent& event) override;
    [[nodiscard]] bool DragsAtOnce() const override { return true; }
    void OnDrag(const PointerEvent& event) override;
    void DeclareFields(Base::Fields& fields) override;

protected:
    void OnCreate() override;

private:
    [[nodiscard]] Axis MainAxis() const { return m_Vertical ? kAxisY : kAxisX; }
    /// Of the track, under the pointer.
    [[nodiscard]] std::optional<float> FractionAt(Vec2 screen) const;

    float m_Value = 0;
    float m_Size = 0.2F;
    bool m_Vertical = true;
    Base::Ref<RectTransform> m_Handle;
    float m_Grip = 0; ///< How far along the handle the pointer holds it.
};

} // namespace Engine::UI

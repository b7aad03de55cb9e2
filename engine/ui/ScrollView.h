#pragma once

#include "base/Signal.h"
#include "engine/ui/Element.h"
#include "engine/ui/PointerEvent.h"

namespace Engine::UI {

class Scrollbar;

/// Moves a content rectangle inside its parent, the viewport, by drag, fling, wheel and scrollbar.
class ScrollView : public Element, public IDragHandler, public IScrollHandler {
public:
    /// Raised once a frame in which the content has moved, with the normalized position.
    Base::Signal<Vec2> ValueChanged;

    [[nodiscard]] RectTransform* Content() const { return m_Content; }

    /// 0 shows the content's left or bottom edge, 1 its right or top. It may be set beyond those, and stays there
    /// until the visitor scrolls or the content changes size. Content that fits stays at the top left: (0, 1).
    [[nodiscard]] Vec2 NormalizedPosition() const;
    void SetNormalizedPosition(Axis axis, float position);

    void StopMovement() { m_Velocity = {}; }

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnScroll(const PointerEvent& event) override;
    void DeclareFields(Base::Fields& fields) override;

protected:
    void OnCreate() override;
    void OnDisable() override;
    void OnLateFrame() override;

private:
    [[nodiscard]] bool Scrolls(Axis axis) const { return axis == kAxisX ? m_Horizontal : m_Vertical; }
    /// How much longer the content is than the viewport; 0 when it fits.
    [[nodiscard]] float Range(Axis axis) const;
    /// How far the content has been scrolled from showing its left or top edge.
    [[nodiscard]] float Offset(Axis axis) const;
    void SetOffset(Axis axis, float offset);
    [[nodiscard]] float WithinRange(Axis axis, float offset) const;
    /// In the directions of Offset.
    [[nodiscard]] std::optional<Vec2> PointerOffset(Vec2 screen) const;
    void Coast(Axis axis, float seconds);
    void ShowScrollbar(Axis axis);
    [[nodiscard]] Scrollbar* ScrollbarOf(Axis axis) const;

    Base::Ref<RectTransform> m_Content;
    bool m_Horizontal = false;
    bool m_Vertical = true;
    bool m_Elastic = true;
    float m_WheelStep = 90;
    Base::Ref<Scrollbar> m_HorizontalScrollbar;
    Base::Ref<Scrollbar> m_VerticalScrollbar;

    std::optional<std::int64_t> m_Dragger; ///< The pointer that holds the content.
    Vec2 m_Grip{0};                        ///< The content's offset less the pointer's.
    Vec2 m_Velocity{0};
    bool m_Coasting = false;
    Vec2 m_LastOffset{0};
    Vec2 m_LastRange{0};
};

} // namespace Engine::UI

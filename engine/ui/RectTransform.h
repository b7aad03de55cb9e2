#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Geometry.h"

#include <optional>

namespace Engine::UI {

class Canvas;

/// An object's rectangle, tied to that of the nearest ancestor that has one. A new one fills its parent.
///
/// It keeps the object's local x and y at its pivot. Moving the object itself works too, and changes the anchored
/// position to match; on an overlay canvas world space is screen pixels. Under a new parent the anchors decide.
class RectTransform final : public Component {
public:
    /// Fractions of the parent's rectangle. Where the two differ, the rectangle stretches with the parent.
    [[nodiscard]] Vec2 AnchorMin() const { return m_AnchorMin; }
    [[nodiscard]] Vec2 AnchorMax() const { return m_AnchorMax; }
    void SetAnchors(Vec2 min, Vec2 max);

    /// The fraction of its own rectangle that the object sits at, and turns and scales about.
    [[nodiscard]] Vec2 Pivot() const { return m_Pivot; }
    void SetPivot(Vec2 pivot) { Change(m_Pivot, pivot); }

    /// Of the pivot, from the anchors.
    [[nodiscard]] Vec2 AnchoredPosition() const;
    void SetAnchoredPosition(Vec2 position) { Change(m_Position, position); }

    /// How much larger it is than the span of its anchors.
    [[nodiscard]] Vec2 SizeDelta() const { return m_SizeDelta; }
    void SetSizeDelta(Vec2 delta) { Change(m_SizeDelta, delta); }

    /// Follows the ancestors at once; what layouts and fitters decide follows by the end of the frame.
    [[nodiscard]] Vec2 Size() const;
    void SetSize(Vec2 size);
    void SetSize(Axis axis, float size);

    /// Around the pivot.
    [[nodiscard]] Rect LocalRect() const;
    /// Null, and empty, when no ancestor has a rectangle.
    [[nodiscard]] RectTransform* ParentTransform() const;
    [[nodiscard]] Rect ParentRect() const;

    /// Fills the parent.
    void Stretch();
    /// Spans that part of the parent on one axis, leaving the other as it is.
    void Span(Axis axis, float from, float to);
    /// Its left or bottom edge, in the space of the parent's rectangle.
    [[nodiscard]] float LowEdge(Axis axis) const;
    void SetLowEdge(Axis axis, float coordinate);

    /// Runs the layouts and fitters of its whole canvas now.
    void UpdateLayout();

    /// The outermost canvas on or above it; null when there is none.
    [[nodiscard]] Canvas* RootCanvas() const;

    /// Between screen pixels and the space of LocalRect, for every kind of canvas.
    [[nodiscard]] std::optional<Vec2> ScreenToLocal(Vec2 screen) const;
    /// The same as fractions of the rectangle, from its bottom left.
    [[nodiscard]] std::optional<Vec2> ScreenToFraction(Vec2 screen) const;
    [[nodiscard]] Vec2 LocalToScreen(Vec2 local) const;
    [[nodiscard]] Rect ScreenRect() const;
    /// What masks and the screen leave of ScreenRect; none when that is nothing, or it is inactive or faded out.
    [[nodiscard]] std::optional<Rect> VisibleScreenRect();

    void DeclareFields(Base::Fields& fields) override;

protected:
    void OnCreate() override { Place(); }

private:
    friend class Canvas;
    friend class LayoutPass;

    void ReadFields(Base::Fields& fields);
    [[nodiscard]] Vec2 AnchorPoint() const;
    [[nodiscard]] Mat4 ToSpaceOf(const SceneObject& ancestor) const;
    void Change(Vec2& field, Vec2 value);
    void Place();

    Vec2 m_AnchorMin{0};
    Vec2 m_AnchorMax{1};
    Vec2 m_Pivot{0.5F};
    Vec2 m_Position{0};
    Vec2 m_SizeDelta{0};
    std::optional<Vec2> m_ScreenSize; ///< Set by a root canvas that covers the screen.

    /// Where Place last put the object. If it is elsewhere under the same parent, someone has moved it.
    Vec2 m_Placed{0};
    Base::Ref<RectTransform> m_PlacedIn;

    std::optional<std::uint64_t> m_LaidOutRevision;
    Rect m_LaidOutRect;
};

} // namespace Engine::UI

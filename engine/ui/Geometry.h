#pragma once

#include "engine/scene/Math.h"

#include <optional>

/// Rectangles on canvases, and what is drawn in them and done with them. docs/ui.md describes the files.
namespace Engine::UI {

/// An index into a Vec2.
enum Axis { kAxisX, kAxisY };

enum class Align { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

/// That point of a rectangle, from (0, 0) at its bottom left to (1, 1).
[[nodiscard]] Vec2 FractionOf(Align align);

/// Distances inwards from four sides. In a file: one number, [horizontal, vertical] or [left, top, right, bottom].
struct Edges {
    Vec2 low{0};  ///< Left and bottom.
    Vec2 high{0}; ///< Right and top.

    [[nodiscard]] Vec2 Sum() const { return low + high; }
    [[nodiscard]] Rect Inside(const Rect& rect) const { return Rect::FromMinMax(rect.Min() + low, rect.Max() - high); }
    bool operator==(const Edges&) const = default;
};

/// Where a ray meets the x-y plane of `space`, in that space; none when it runs along it or the plane has no area.
[[nodiscard]] std::optional<Vec2> PointOnPlane(const Ray& ray, const Mat4& space);

/// The upright rectangle round `rect` once `move`, from Vec2 to Vec2, has been applied to its corners.
template <class Move>
[[nodiscard]] Rect Enclose(const Rect& rect, Move&& move) {
    Vec2 min = move(rect.Min());
    Vec2 max = min;
    for (const Vec2 corner : {rect.Max(), Vec2(rect.x, rect.Max().y), Vec2(rect.Max().x, rect.y)}) {
        const Vec2 moved = move(corner);
        min = glm::min(min, moved);
        max = glm::max(max, moved);
    }
    return Rect::FromMinMax(min, max);
}

} // namespace Engine::UI

template <>
struct Base::Codec<Engine::UI::Edges> {
    static void Read(const Value& value, Engine::UI::Edges& result, FieldContext& context);
    static Value Write(const Engine::UI::Edges& source, FieldContext& context);
};

#pragma once

#include "engine/render/DrawList.h"
#include "engine/scene/SceneObject.h"

#include <optional>
#include <vector>

namespace Engine::UI {

class Canvas;

/// What an object's ancestors decide about how it is painted. Places are in the root canvas's space.
struct PaintState {
    Mat4 toCanvas{1};
    float alpha = 1;
    Color tint;
    std::optional<Rect> clip;
    bool takesPointer = true;
    float pixelsPerUnit = 1;
    std::optional<Vec2> pixelOrigin; ///< The corner of a screen pixel; none on a canvas in the world.

    bool operator==(const PaintState&) const = default;
};

struct HitArea {
    Base::Ref<SceneObject> object;
    Rect rect;
    Mat4 toCanvas;
    std::optional<Rect> clip;
};

/// What a canvas with an order of its own has made of its subtree, and from what.
struct Painting {
    DrawList list;
    std::vector<HitArea> hitAreas; ///< Back to front.
    /// The canvas itself and every one inside it that has a painting to show, in hierarchy order.
    std::vector<Base::Ref<Canvas>> sheets;

    std::optional<std::uint64_t> revision;
    PaintState state;
    Rect rect;
    int rebuilds = 0;
};

/// A scale that keeps changing, rounded up to one of a few steps so that glyphs can be used again.
[[nodiscard]] inline float DetailStep(float scale) {
    constexpr float kStepsPerOctave = 4;
    return scale > 0 ? std::exp2(std::ceil(std::log2(scale) * kStepsPerOctave) / kStepsPerOctave) : 1;
}

} // namespace Engine::UI

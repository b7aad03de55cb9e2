/*
 * Walks a canvas depth first, parents before children, and records triangles and hit areas in that
 * order. PaintState is passed by value, so what an object adds to it reaches its descendants but
 * not its siblings. A nested canvas that overrides sorting gets a painting of its own, and its
 * root lists all of these as sheets.
 */
#include "engine/ui/canvas/CanvasPainter.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/canvas/Enabled.h"

namespace Engine::UI {

void CanvasPainter::Paint(Canvas& root) {
    PaintState state{.pixelsPerUnit = root.m_PixelsPerUnit};
    // Without a pixel origin, Draw() does not snap: a canvas in the world has no fixed pixel grid.
    if (root.Mode() != CanvasMode::World) {
        state.pixelOrigin = root.Rectangle().LocalRect().Min();
    }
    PaintSheet(root, state);
}

void CanvasPainter::PaintSheet(Canvas& canvas, const PaintState& state) {
    Painting& painting = *canvas.m_Painting;
    const Rect rect = canvas.Rectangle().LocalRect();
    // A match also skips the sheets nested below, so a change anywhere under the object has to
    // raise its revision.
    if (painting.revision == canvas.Owner().Revision() && painting.state == state && painting.rect == rect) {
        return;
    }
    painting.list.Clear();
    painting.hitAreas.clear();
    painting.sheets.assign(1, &canvas);
    PaintObject(canvas.Owner(), state, painting);
    painting.revision = canvas.Owner().Revision();
    painting.state = state;
    painting.rect = rect;
    ++painting.rebuilds;
}

void CanvasPainter::PaintChild(SceneObject& object, PaintState state, Painting& painting) {
    auto* canvas = object.Get<Canvas>();
    if (!object.IsActiveSelf() || (canvas != nullptr && !canvas->IsEnabled())) {
        return;
    }
    state.toCanvas *= object.LocalToParent();
    if (canvas == nullptr || !canvas->OverridesSorting()) {
        PaintObject(object, state, painting);
        return;
    }
    // A sheet of its own escapes the masks and tints above it, but still inherits alpha and
    // whether it takes the pointer.
    state.clip.reset();
    state.tint = {};
    PaintSheet(*canvas, state);
    // The inner list starts with the nested canvas itself, so appending it keeps the root's list
    // flat and complete.
    const auto& inner = canvas->m_Painting->sheets;
    painting.sheets.insert(painting.sheets.end(), inner.begin(), inner.end());
}

void CanvasPainter::PaintObject(SceneObject& object, PaintState state, Painting& painting) {
    if (const auto* canvas = object.Get<Canvas>()) {
        state.takesPointer = state.takesPointer && canvas->Raycasts();
    }
    if (const auto* group = Enabled<CanvasGroup>(object)) {
        state.alpha *= group->Alpha();
        state.takesPointer = state.takesPointer && group->BlocksRaycasts();
    }
    // A fully transparent branch is still walked while it takes the pointer, since it can be hit.
    if (state.alpha <= 0 && !state.takesPointer) {
        return;
    }
    if (const auto* control = Enabled<Selectable>(object)) {
        state.tint = state.tint * control->Tint();
    }
    if (auto* graphic = Enabled<Graphic>(object)) {
        if (state.alpha > 0) {
            Draw(*graphic, state, painting.list);
        }
        if (state.takesPointer && graphic->IsRaycastTarget()) {
            painting.hitAreas.push_back({&object, graphic->Rectangle().LocalRect(), state.toCanvas, state.clip});
        }
    }
    // The mask comes after the object's own graphic, so it clips the children only. Nested masks
    // narrow each other.
    if (const auto* mask = Enabled<Mask>(object)) {
        const Rect window =
            Enclose(mask->Window(), [&](Vec2 corner) { return Vec2(state.toCanvas * Vec4(corner, 0, 1)); });
        state.clip = state.clip ? state.clip->Intersection(window) : window;
        if (state.clip->IsEmpty()) {
            state.clip = Rect();
        }
    }
    for (int i = 0; i < object.ChildCount(); ++i) {
        PaintChild(*object.Child(i), state, painting);
    }
}

void CanvasPainter::Draw(Graphic& graphic, const PaintState& state, DrawList& list) {
    Mat4 toCanvas = state.toCanvas;
    const float scale = glm::length(Vec3(toCanvas[1]));
    // A scale within 0.1% of 1 counts as 1, so rounding noise does not ask for a mesh of another
    // detail.
    const bool unscaled = std::abs(scale - 1) < 0.001F;
    if (scale == 0 || (state.clip && state.clip->IsEmpty())) {
        return;
    }
    if (state.pixelOrigin && graphic.SnapsToPixels()) {
        // Snaps the position to whole pixels counted from the canvas's corner. With the corner at
        // -400 and 2 pixels per unit, 10.3 is 820.6 pixels in, becomes 821 and ends at 10.5.
        const Vec2 pixel = glm::round((Vec2(toCanvas[3]) - *state.pixelOrigin) * state.pixelsPerUnit);
        toCanvas[3] = Vec4(*state.pixelOrigin + pixel / state.pixelsPerUnit, toCanvas[3].z, 1);
    }
    const Quads& mesh = graphic.Mesh(state.pixelsPerUnit * (unscaled ? 1 : DetailStep(scale)));
    const Vec4 tint = glm::clamp(state.tint.WithAlpha(state.tint.a * state.alpha).ToVec4(), 0.0F, 1.0F);
    // One buffer serves all graphics in turn, which saves an allocation for each.
    m_Vertices.clear();
    for (const DrawVertex& vertex : mesh.vertices) {
        m_Vertices.push_back({toCanvas * Vec4(vertex.position, 1), vertex.uv, Pixel(Vec4(vertex.color) * tint + 0.5F)});
    }
    list.SetClip(state.clip ? std::optional(ClipRect{state.clip->Min(), state.clip->Max()}) : std::nullopt);
    list.AddQuads(mesh.texture, m_Vertices);
}

} // namespace Engine::UI

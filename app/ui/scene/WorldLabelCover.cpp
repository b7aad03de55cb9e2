/*
 * Compares the screen box of a label in the scene with the rectangles of the panels that may cover
 * it, and switches the label's renderers, texts and colliders to match. The label's world corners
 * go through the main camera together and come back as one box. Both sides are in screen pixels,
 * so they can be intersected directly. The children are touched only when the answer changes.
 */
#include "app/ui/scene/WorldLabelCover.h"

#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <vector>

namespace GM {

using namespace Engine;

namespace {

/// Room round a label for what moves after it was measured: its pulse, and a frame of a turn.
constexpr float kSlackPixels = 4;

} // namespace

std::optional<Rect> WorldLabelCover::CoveredRect() {
    if (!IsActiveAndEnabled()) {
        return std::nullopt;
    }
    auto* rectangle = Owner().Get<UI::RectTransform>();
    return rectangle != nullptr ? rectangle->VisibleScreenRect() : std::nullopt;
}

// Children are measured while they are hidden as well. Otherwise a covered label would have an
// empty box, count as clear and flicker on again in the next frame.
Rect HiddenWhenCovered::ScreenBox() {
    const Camera* camera = Camera::Main();
    if (camera == nullptr) {
        return {};
    }
    std::vector<Vec3> corners;
    for (Renderer* renderer : Owner().FindAllInChildren<Renderer>(Search::IncludeInactive)) {
        const Bounds bounds = renderer->WorldBounds();
        for (int i = 0; i < 8; ++i) {
            // The bits of i choose max or min on x, y and z: 5, binary 101, gives max.x, min.y and
            // max.z.
            corners.emplace_back((i & 1) != 0 ? bounds.max.x : bounds.min.x, (i & 2) != 0 ? bounds.max.y : bounds.min.y,
                                 (i & 4) != 0 ? bounds.max.z : bounds.min.z);
        }
    }
    // A label's glyphs may run beyond its rectangle: they are as large as the text wants, round its middle.
    for (UI::Text* text : Owner().FindAllInChildren<UI::Text>(Search::IncludeInactive)) {
        const Vec2 size(text->PreferredSize(UI::kAxisX), text->PreferredSize(UI::kAxisY));
        const Vec2 middle = text->Rectangle().LocalRect().Center();
        const Mat4& toWorld = text->Owner().LocalToWorld();
        for (int i = 0; i < 4; ++i) {
            // A text of 200 by 40 round (0, 0) gives (100, -20) for i = 1.
            const Vec2 local = middle + size * Vec2(i % 2 == 0 ? -0.5F : 0.5F, i < 2 ? -0.5F : 0.5F);
            corners.emplace_back(toWorld * Vec4(local, 0, 1));
        }
    }
    const std::optional<Rect> box = camera->ScreenBox(corners);
    // A box from (100, 50) to (180, 70) grows to (96, 46) and (184, 74).
    return box ? Rect::FromMinMax(box->Min() - kSlackPixels, box->Max() + kSlackPixels) : Rect{};
}

void HiddenWhenCovered::OnLateFrame() {
    const Rect box = ScreenBox();
    bool covered = false;
    // An empty box counts as uncovered, so a label behind the camera is switched on.
    if (!box.IsEmpty()) {
        for (WorldLabelCover* cover : Scenes::FindComponents<WorldLabelCover>()) {
            const std::optional<Rect> rect = cover->CoveredRect();
            covered = covered || (rect && !rect->Intersection(box).IsEmpty());
        }
    }
    Cover(covered);
}

void HiddenWhenCovered::Cover(bool covered) {
    if (covered == m_Covered) {
        return;
    }
    m_Covered = covered;
    for (Renderer* renderer : Owner().FindAllInChildren<Renderer>(Search::IncludeInactive)) {
        renderer->SetEnabled(!covered);
    }
    for (UI::Text* text : Owner().FindAllInChildren<UI::Text>(Search::IncludeInactive)) {
        text->SetEnabled(!covered);
    }
    for (Collider* collider : Owner().FindAllInChildren<Collider>(Search::IncludeInactive)) {
        collider->SetEnabled(!covered);
    }
}

} // namespace GM

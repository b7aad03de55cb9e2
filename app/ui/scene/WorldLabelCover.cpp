#include "app/ui/scene/WorldLabelCover.h"

#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <array>
#include <limits>

namespace GM {

using namespace Engine;

namespace {

/// Room round a label for what moves after it was measured: its pulse, and a frame of a turn.
constexpr float kSlackPixels = 4;

/// Widens the box from `low` to `high` round the screen points of `corners`; false when one is behind the camera.
template <std::size_t N>
bool Include(const Camera& camera, const std::array<Vec3, N>& corners, Vec2& low, Vec2& high) {
    for (const Vec3& corner : corners) {
        const Vec3 screen = camera.WorldToScreen(corner);
        if (screen.z <= 0) {
            return false;
        }
        low = glm::min(low, Vec2(screen));
        high = glm::max(high, Vec2(screen));
    }
    return true;
}

} // namespace

std::optional<Rect> WorldLabelCover::CoveredRect() {
    if (!IsActiveAndEnabled()) {
        return std::nullopt;
    }
    auto* rectangle = Owner().Get<UI::RectTransform>();
    return rectangle != nullptr ? rectangle->VisibleScreenRect() : std::nullopt;
}

Rect HiddenWhenCovered::ScreenBox() {
    const Camera* camera = Camera::Main();
    if (camera == nullptr) {
        return {};
    }
    Vec2 low(std::numeric_limits<float>::max());
    Vec2 high(std::numeric_limits<float>::lowest());
    for (Renderer* renderer : Owner().FindAllInChildren<Renderer>(Search::IncludeInactive)) {
        const Bounds bounds = renderer->WorldBounds();
        const Vec3 a = bounds.min;
        const Vec3 b = bounds.max;
        if (!Include(*camera,
                     std::array{a, b, Vec3(a.x, a.y, b.z), Vec3(a.x, b.y, a.z), Vec3(b.x, a.y, a.z),
                                Vec3(a.x, b.y, b.z), Vec3(b.x, a.y, b.z), Vec3(b.x, b.y, a.z)},
                     low, high)) {
            return {};
        }
    }
    // A label's glyphs may run beyond its rectangle: they are as large as the text wants, round its middle.
    for (UI::Text* text : Owner().FindAllInChildren<UI::Text>(Search::IncludeInactive)) {
        const Vec2 size(text->PreferredSize(UI::kAxisX), text->PreferredSize(UI::kAxisY));
        const Vec2 middle = text->Rectangle().LocalRect().Center();
        const Mat4& toWorld = text->Owner().LocalToWorld();
        std::array<Vec3, 4> corners;
        for (int i = 0; i < 4; ++i) {
            const Vec2 local = middle + size * Vec2(i % 2 == 0 ? -0.5F : 0.5F, i < 2 ? -0.5F : 0.5F);
            corners[i] = Vec3(toWorld * Vec4(local, 0, 1));
        }
        if (!Include(*camera, corners, low, high)) {
            return {};
        }
    }
    return low.x <= high.x ? Rect::FromMinMax(low - kSlackPixels, high + kSlackPixels) : Rect{};
}

void HiddenWhenCovered::OnLateFrame() {
    const Rect box = ScreenBox();
    bool covered = false;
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

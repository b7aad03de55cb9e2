/*
 * Each late frame, tests the screen box of each sign in several groups against the screen's bounds
 * and the covering rectangles, then moves the alpha of the sign's material tint one step. That
 * alpha carries the fade from frame to frame, so there is no state per sign to keep or reset. The
 * covers are measured anew each time and so follow a changed layout or screen size.
 */
#include "app/battle/scene/SignsClearOfCaptions.h"

#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Screen.h"
#include "engine/scene/Time.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <array>

namespace GM {
namespace {

constexpr float kFadeTime = 0.2F; // seconds

/// The box round the sprite's picture on the screen, in pixels from the bottom left; none when any of it lies nearer
/// than the camera's near plane.
std::optional<Engine::Rect> OnScreen(const Engine::Camera& camera, const Engine::SpriteRenderer& sprite) {
    // A pivot of (0.5, 0) with size (4, 2) puts the corners at x from -2 to 2 and y from 0 to 2.
    // All four are projected, because a turned sign's box can't be had from two.
    const Engine::Vec2 size = sprite.LocalSize();
    const Engine::Vec2 pivot = sprite.GetSprite()->pivot;
    const std::array unit{Engine::Vec2(0, 0), Engine::Vec2(1, 0), Engine::Vec2(0, 1), Engine::Vec2(1, 1)};
    std::array<Engine::Vec3, 4> corners;
    std::ranges::transform(unit, corners.begin(), [&](Engine::Vec2 corner) {
        return sprite.Owner().ToWorld(Engine::Vec3((corner - pivot) * size, 0));
    });
    return camera.ScreenBox(corners);
}

} // namespace

void SignsClearOfCaptions::DeclareFields(Base::Fields& fields) {
    fields("signs", m_Signs);
    fields("covers", m_Covers);
    fields("floor", m_Floor);
}

void SignsClearOfCaptions::OnLateFrame() {
    const Engine::Camera* camera = Engine::Camera::Main();
    if (camera == nullptr) {
        return;
    }
    std::vector<Engine::Rect> covers;
    for (const Base::Ref<Engine::SceneObject>& cover : m_Covers) {
        if (cover != nullptr) {
            covers.push_back(cover->Require<Engine::UI::RectTransform>()->ScreenRect());
        }
    }
    if (m_Floor != nullptr) {
        const Engine::Rect floor = m_Floor->Require<Engine::UI::RectTransform>()->ScreenRect();
        // Starts at the screen's corner and not at the floor's own, so that a sign below or beside
        // the floor object counts as covered too.
        covers.push_back(
            Engine::Rect::FromMinMax({0, 0}, {static_cast<float>(Engine::Screen::Width()), floor.Max().y}));
    }
    // A sign that the screen's edge cuts would be misread, "三军团" for "红三军团".
    const Engine::Rect screen = Engine::Rect::FromMinMax(
        {0, 0}, {static_cast<float>(Engine::Screen::Width()), static_cast<float>(Engine::Screen::Height())});
    // At 0.02 s a frame the step is 0.1, and a sign is gone after about ten frames.
    const float step = Engine::Time::Delta() / kFadeTime;
    for (const Base::Ref<Engine::SceneObject>& signs : m_Signs) {
        // An empty group is passed over, and the groups after it are still handled.
        if (signs == nullptr) {
            continue;
        }
        for (const Engine::SceneObject* sign : signs->Children()) {
            const Engine::SceneObject* face = sign->Find("Face");
            auto* sprite = face != nullptr ? face->Get<Engine::SpriteRenderer>() : nullptr;
            if (sprite == nullptr || sprite->GetSprite() == nullptr) {
                continue;
            }
            const std::optional<Engine::Rect> seen = OnScreen(*camera, *sprite);
            // Cutting the box to the screen leaves it unchanged only if it lies wholly inside. A
            // box from x -10 to 90 becomes 0 to 90, differs, and counts as covered.
            const bool covered = seen && (seen->Intersection(screen) != *seen ||
                                          std::ranges::any_of(covers, [&](const Engine::Rect& cover) {
                                              return !seen->Intersection(cover).IsEmpty();
                                          }));
            // The renderer's own material is changed, so that one sign's fade does not show on
            // others.
            Engine::Material& material = *sprite->OwnMaterial();
            Engine::Color tint = material.GetColor(kFade);
            tint.a = std::clamp(tint.a + (covered ? -step : step), 0.0F, 1.0F);
            material.SetColor(kFade, tint);
        }
    }
}

} // namespace GM

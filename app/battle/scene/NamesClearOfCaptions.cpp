/*
 * Each late frame, gathers the screen rectangles that names must avoid, projects each name's
 * sprite to a screen box, and moves the sprite's alpha one step down or up. The alpha itself is
 * the only memory of the fade, so a name that is uncovered halfway turns back from where it is.
 * Nothing happens without a main camera or a names object.
 */
#include "app/battle/scene/NamesClearOfCaptions.h"

#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Screen.h"
#include "engine/scene/Time.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <array>

namespace GM {
namespace {

constexpr float kFade = 0.2F; // seconds

/// The box round the sprite's picture on the screen, in pixels from the bottom left; none when any of it lies nearer
/// than the camera's near plane.
std::optional<Engine::Rect> OnScreen(const Engine::Camera& camera, const Engine::SpriteRenderer& sprite) {
    // Corners are taken from the pivot in local units. With size (2, 1) and pivot (0.5, 0.5), they
    // run from (-1, -0.5) to (1, 0.5) before the object's own transform is applied.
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

void NamesClearOfCaptions::DeclareFields(Base::Fields& fields) {
    fields("names", m_Names);
    fields("covers", m_Covers);
    fields("floor", m_Floor);
}

void NamesClearOfCaptions::OnLateFrame() {
    const Engine::Camera* camera = Engine::Camera::Main();
    if (camera == nullptr || m_Names == nullptr) {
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
        // The floor counts as a strip over the full width, down to the screen's bottom: with its
        // top at 120 on a screen 1920 wide, the rectangle is 1920 by 120.
        covers.push_back(
            Engine::Rect::FromMinMax({0, 0}, {static_cast<float>(Engine::Screen::Width()), floor.Max().y}));
    }
    // A frame of 0.05 s gives a step of 0.25, so a full fade takes four such frames.
    const float step = Engine::Time::Delta() / kFade;
    for (const Engine::SceneObject* name : m_Names->Children()) {
        const Engine::SceneObject* face = name->Find("Face");
        auto* sprite = face != nullptr ? face->Get<Engine::SpriteRenderer>() : nullptr;
        if (sprite == nullptr || sprite->GetSprite() == nullptr) {
            continue;
        }
        const std::optional<Engine::Rect> seen = OnScreen(*camera, *sprite);
        // A sprite without a box, too near the camera, counts as clear and fades in.
        const bool covered = seen && std::ranges::any_of(covers, [&](const Engine::Rect& cover) {
                                 return !seen->Intersection(cover).IsEmpty();
                             });
        Engine::Color color = sprite->GetColor();
        // The clamp ends the fade at 0 or 1, also when one long frame makes the step larger than
        // 1.
        color.a = std::clamp(color.a + (covered ? -step : step), 0.0F, 1.0F);
        sprite->SetColor(color);
    }
}

} // namespace GM

/*
 * Turns the owner towards a target in each frame, and writes the flip settings to its sprite if it
 * has one. The target comes from the scene's fields, SetTarget or the camera found on enabling.
 */
#include "app/ui/scene/LookAtTartgetTool.h"

#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scenes.h"

namespace GM {

void LookAtTartgetTool::DeclareFields(Base::Fields& fields) {
    fields("target", target);
    fields("lockY", lockY);
    fields("backToTarget", backToTarget);
    fields("flipX", flipX);
    fields("flipY", flipY);
}

void LookAtTartgetTool::OnCreate() {
    spriteRenderer = Owner().Get<Engine::SpriteRenderer>();
}

void LookAtTartgetTool::OnEnable() {
    // A camera found here replaces the earlier target, so a SetTarget made before enabling is
    // lost.
    if (const auto* camera = Engine::Scenes::FindComponent<Engine::Camera>()) {
        target = &camera->Owner();
    }
}

void LookAtTartgetTool::OnFrame() {
    if (target == nullptr) {
        return;
    }
    Engine::Vec3 towards = target->Position() - Owner().Position();
    if (lockY) {
        towards.y = 0;
    }
    // With backToTarget the object looks at the mirrored point: for a target 3 units east, one 3
    // units west.
    Owner().LookAt(Owner().Position() + (backToTarget ? -towards : towards));
    if (spriteRenderer != nullptr) {
        spriteRenderer->SetFlipX(flipX);
        spriteRenderer->SetFlipY(flipY);
    }
}

} // namespace GM

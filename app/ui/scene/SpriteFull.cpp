/*
 * Stretches the owner's sprite over the camera's whole view at a chosen distance. Init picks the
 * camera and distance and calls Fit, whose errors it logs before disabling the component.
 */
#include "app/ui/scene/SpriteFull.h"

#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Log.h"

namespace GM {
namespace {

/// Just before everything else that is transparent.
constexpr int kBackdropQueue = 2980;

} // namespace

void SpriteFull::Init(Engine::Camera* cam, float dis) {
    const Engine::Camera* camera = cam != nullptr ? cam : Engine::Camera::Main();
    if (camera == nullptr) {
        Engine::Log::Warning("找不到指定相机,无法全屏Sprite");
        return;
    }
    try {
        // A negative distance stands for 1, while 0 is passed on as it is.
        Fit(*camera, dis >= 0 ? dis : 1);
    } catch (const Base::Error& error) {
        Engine::Log::Warning(std::string("SpriteRenderer全屏失败,原因: ") + error.what());
        SetEnabled(false);
    }
}

void SpriteFull::Fit(const Engine::Camera& camera, float distance) {
    auto* sprite = Owner().Require<Engine::SpriteRenderer>();
    sprite->OwnMaterial()->SetQueue(kBackdropQueue);
    const Engine::Vec2 size = sprite->LocalSize();
    // The size is a divisor below, so a sprite without extent must stop here.
    if (size.x <= 0 || size.y <= 0) {
        throw Base::Error("'" + Owner().Path() + "' has no sprite");
    }
    Owner().SetLocalPosition({Engine::Vec2(camera.Owner().Position()), distance});
    // A view of 16 by 9 over a sprite of 4 by 3 gives a scale of 4 by 3.
    Owner().SetLocalScale({camera.ViewSizeAt(distance) / size, 0});
}

} // namespace GM

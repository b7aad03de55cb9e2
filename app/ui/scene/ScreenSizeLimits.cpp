/*
 * Rescales the owner late in each frame so that its apparent size stays between two limits.
 */
#include "app/ui/scene/ScreenSizeLimits.h"

#include "engine/render/Camera.h"

namespace GM {

namespace {

/// The pixel rows that the limits are given in.
constexpr float kReferenceHeight = 1080;

} // namespace

void ScreenSizeLimits::DeclareFields(Base::Fields& fields) {
    fields("minPixels", minPixels);
    fields("maxPixels", maxPixels);
}

void ScreenSizeLimits::OnLateFrame() {
    const Engine::Camera* camera = Engine::Camera::Main();
    if (camera == nullptr) {
        return;
    }
    Engine::SceneObject& object = Owner();
    if (!m_GivenScale) {
        // Each frame starts from this stored scale; starting from the current one would multiply
        // the corrections together.
        m_GivenScale = object.LocalScale();
    }
    const Engine::SceneObject& eye = camera->Owner();
    const float depth = glm::dot(object.Position() - eye.Position(), eye.Forward());
    // An object beside or behind the camera is measured as if it stood at the near plane.
    const float viewHeight = camera->ViewSizeAt(std::max(depth, camera->Near())).y;
    const Engine::Vec3 outer = object.Parent() != nullptr ? object.Parent()->WorldScale() : Engine::Vec3(1);
    const float given = std::abs(outer.y * m_GivenScale->y) * kReferenceHeight / viewHeight;
    if (given <= 0 || !std::isfinite(given)) {
        return;
    }
    float wanted = std::max(given, minPixels);
    if (maxPixels > 0) {
        // If the limits cross, the lower one wins: 40 and 30 give 40. A given size of 20 is then
        // scaled by 2.
        wanted = std::min(wanted, std::max(maxPixels, minPixels));
    }
    object.SetLocalScale(*m_GivenScale * (wanted / given));
}

} // namespace GM

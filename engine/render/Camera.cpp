/*
 * Turns a camera's settings and its object's placement into matrices, rays and screen positions,
 * and keeps the stage's list of enabled cameras. The conversions rest on PixelSize and ViewSizeAt,
 * so the size that Render sets for a while changes them all together. OnEnable appends to the list
 * that Main searches from the front.
 */
#include "engine/render/Camera.h"

#include "base/Format.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderTarget.h"
#include "engine/scene/Screen.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>

#include <limits>

namespace Engine {

Camera* Camera::Main() {
    const std::vector<Camera*>& cameras = Use<Graphics>().Stage().cameras;
    const auto main =
        std::ranges::find_if(cameras, [](Camera* camera) { return camera->Owner().Tag() == "MainCamera"; });
    return main != cameras.end() ? *main : nullptr;
}

std::vector<Camera*> Camera::All() {
    std::vector<Camera*> cameras;
    Use<Graphics>().Stage().CamerasByDepth(cameras);
    return cameras;
}

void Camera::SetClipPlanes(float near, float far) {
    // The comparisons are negated so that NaN is refused too. An orthographic camera may have its
    // near plane at or behind itself.
    if (!(far > near) || (!m_Orthographic && !(near > 0))) {
        throw Base::Error(Base::Format("A camera cannot see from {0} to {1}", near, far));
    }
    m_Near = near;
    m_Far = far;
}

Vec2 Camera::PixelSize() const {
    // At least one pixel each way, so that Aspect and the conversions never divide by zero.
    return glm::max(m_TargetSize.value_or(Screen::Size()), 1.0F);
}

Vec2 Camera::ViewSizeAt(float distance) const {
    const float aspect = Aspect();
    float halfHeight = m_Orthographic ? std::max(m_OrthographicSize, 1e-5F)
                                      : distance * std::tan(glm::radians(std::clamp(m_FieldOfView, 0.01F, 179.0F)) / 2);
    // With a kept aspect of 2 on a square screen, a half height of 5 becomes 10. The view is then
    // 20 wide, as it is at an aspect of 2.
    if (aspect > 0 && aspect < m_KeptWidthAspect) {
        halfHeight *= m_KeptWidthAspect / aspect;
    }
    return Vec2(aspect, 1) * (2 * halfHeight);
}

Mat4 Camera::WorldToView() const {
    // The inverse of the object's placement: the position is taken away first, then the rotation
    // undone.
    return glm::translate(glm::mat4_cast(glm::conjugate(Owner().Rotation())), -Owner().Position());
}

Mat4 Camera::Projection() const {
    const Vec2 half = ViewSizeAt(m_Near) / 2.0F;
    return m_Orthographic ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, m_Near, m_Far)
                          : glm::frustumLH_NO(-half.x, half.x, -half.y, half.y, m_Near, m_Far);
}

Ray Camera::ScreenToRay(Vec2 point) const {
    // The offset from the centre at distance 1, so that (slope, 1) points through the pixel.
    // Orthographic rays are parallel.
    const Vec2 slope = m_Orthographic ? Vec2(0) : (point / PixelSize() - 0.5F) * ViewSizeAt(1);
    return {ScreenToWorld({point, m_Near}), Owner().Rotation() * glm::normalize(Vec3(slope, 1))};
}

Vec3 Camera::WorldToScreen(Vec3 point) const {
    const Vec3 seen = WorldToView() * Vec4(point, 1);
    const Vec2 view = ViewSizeAt(seen.z);
    // In perspective the view has no size at distance 0; such a point is put at the centre instead
    // of dividing by zero.
    return {((view.y == 0 ? Vec2(0) : Vec2(seen) / view) + 0.5F) * PixelSize(), seen.z};
}

std::optional<Rect> Camera::ScreenBox(std::span<const Vec3> points) const {
    if (points.empty()) {
        return std::nullopt;
    }
    Vec2 low(std::numeric_limits<float>::max());
    Vec2 high(std::numeric_limits<float>::lowest());
    for (const Vec3& point : points) {
        const Vec3 screen = WorldToScreen(point);
        if (screen.z < Near()) {
            return std::nullopt;
        }
        low = glm::min(low, Vec2(screen));
        high = glm::max(high, Vec2(screen));
    }
    return Rect::FromMinMax(low, high);
}

Vec3 Camera::ScreenToWorld(Vec3 point) const {
    const Vec3 seen((Vec2(point) / PixelSize() - 0.5F) * ViewSizeAt(point.z), point.z);
    return Owner().Position() + Owner().Rotation() * seen;
}

void Camera::Render(RenderTarget& target) {
    m_TargetSize = target.Size();
    try {
        Use<Graphics>().DrawCamera(*this, target);
    } catch (...) {
        // Otherwise the camera would go on measuring by the target after a failed draw.
        m_TargetSize.reset();
        throw;
    }
    m_TargetSize.reset();
}

void Camera::DeclareFields(Base::Fields& fields) {
    fields("fieldOfView", m_FieldOfView);
    fields("orthographic", m_Orthographic);
    fields("orthographicSize", m_OrthographicSize);
    fields("keptWidthAspect", m_KeptWidthAspect);
    fields("near", m_Near);
    fields("far", m_Far);
    fields("clear", m_Clear);
    fields("background", m_Background);
    fields("layers", m_Layers);
    fields("depth", m_Depth);
    fields("antiAliasing", m_AntiAliasing);
    // The fields bypass the setter, so the planes are checked here, once both and the projection
    // kind are known.
    SetClipPlanes(m_Near, m_Far);
}

void Camera::OnEnable() {
    Use<Graphics>().Stage().cameras.push_back(this);
}

void Camera::OnDisable() {
    std::erase(Use<Graphics>().Stage().cameras, this);
}

} // namespace Engine

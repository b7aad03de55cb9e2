/*
 * Registers a canvas with the CanvasService while it is enabled, and converts between screen
 * pixels and canvas units. For a root, Fit gives the rectangle its size in units, poses the
 * object, and stores the pixels per unit by which RayAt divides and ToScreen multiplies. In World
 * mode the object keeps its own pose, and both conversions go through the viewing camera instead.
 */
#include "engine/ui/Canvas.h"

#include "engine/render/Camera.h"
#include "engine/scene/Screen.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/canvas/CanvasService.h"
#include "engine/ui/canvas/Painting.h"

#include <glm/gtc/matrix_transform.hpp>

namespace Engine::UI {

Canvas::Canvas() : m_Painting(std::make_unique<Painting>()) {}
Canvas::~Canvas() = default;

void Canvas::SetCamera(Engine::Camera* camera) {
    Assign(m_Camera, camera);
}

bool Canvas::IsRoot() const {
    // The search starts at the parent, so that this canvas cannot find itself.
    return Owner().Parent() == nullptr || Owner().Parent()->FindInParents<Canvas>() == nullptr;
}

int Canvas::RebuildCount() const {
    return m_Painting->rebuilds;
}

void Canvas::DeclareFields(Base::Fields& fields) {
    // Once set by a read it stays set, so writing the fields later does not clear it. OnCreate
    // relies on it.
    m_FromFile = m_FromFile || fields.IsReading();
    fields("mode", m_Mode);
    fields("camera", m_Camera);
    fields("planeDistance", m_PlaneDistance);
    fields("sortingOrder", m_SortingOrder);
    fields("overrideSorting", m_OverrideSorting);
    fields("raycast", m_Raycast);
}

void Canvas::OnCreate() {
    Element::OnCreate();
    // One that code adds has yet to be given its mode and its parent.
    if (m_FromFile && IsRoot()) {
        Fit(Screen::Size());
    }
}

void Canvas::OnEnable() {
    Element::OnEnable();
    Use<CanvasService>().Add(*this);
}

void Canvas::OnDisable() {
    Element::OnDisable();
    Use<CanvasService>().Remove(*this);
}

CanvasMode Canvas::EffectiveMode() const {
    // Camera mode is reported only with a camera present, which is why Fit can use m_Camera
    // unchecked in that branch.
    return m_Mode == CanvasMode::Camera && !m_Camera ? CanvasMode::Overlay : m_Mode;
}

Engine::Camera* Canvas::Viewer() const {
    return m_Camera ? m_Camera.Get() : Engine::Camera::Main();
}

void Canvas::Fit(Vec2 pixels) {
    RectTransform& rect = Rectangle();
    if (m_Mode == CanvasMode::World) {
        rect.m_ScreenSize.reset();
        return;
    }
    if (m_OverrideSorting && rect.ParentTransform() != nullptr) {
        return; // It is part of something that has yet to be put on a canvas.
    }
    // At least one pixel each way, or an empty window would lead to divisions by zero below.
    pixels = glm::max(pixels, 1.0F);
    const auto* scaler = Owner().Get<CanvasScaler>();
    m_PixelsPerUnit = scaler != nullptr && scaler->IsEnabled() ? scaler->ScaleFor(pixels) : 1;
    rect.m_ScreenSize = pixels / m_PixelsPerUnit;

    // For an overlay, a world unit is a screen pixel: 1920 by 1080 with a central pivot puts the
    // object at (960, 540, 0).
    Vec3 position(rect.Pivot() * pixels, 0);
    Quat rotation = kNoRotation;
    float scale = m_PixelsPerUnit;
    if (EffectiveMode() == CanvasMode::Camera) {
        rotation = m_Camera->Owner().Rotation();
        // Makes the canvas as tall as the view at that distance: a view 10 high and a canvas of
        // 1080 units give about 0.0093. The offset is zero for a central pivot.
        scale = m_Camera->ViewSizeAt(m_PlaneDistance).y / rect.m_ScreenSize->y;
        const Vec2 offset = (rect.Pivot() - 0.5F) * *rect.m_ScreenSize * scale;
        position = m_Camera->Owner().Position() + rotation * Vec3(offset, m_PlaneDistance);
    }
    const Mat4 wanted = glm::scale(glm::translate(Mat4(1), position) * glm::mat4_cast(rotation), Vec3(scale));
    SceneObject& object = Owner();
    // The second test notices when something else has moved the object. Both poses start as zero
    // matrices, which no wanted pose equals, so the first fit goes through.
    if (wanted == m_WantedPose && object.LocalToWorld() == m_FittedPose) {
        return;
    }
    // The triangles are in the canvas's own space, so following a camera does not spoil them.
    const bool painted = m_Painting->revision == object.Revision();
    const Vec3 outer = object.Parent() != nullptr ? object.Parent()->WorldScale() : Vec3(1);
    object.SetPosition(position);
    object.SetRotation(rotation);
    // Divides out the parent's scale: under a parent of scale 2, a wanted 1 becomes a local 0.5.
    // If any axis of the parent is zero, the scale is taken as it is.
    object.SetLocalScale(outer.x * outer.y * outer.z != 0 ? scale / outer : Vec3(scale));
    m_WantedPose = wanted;
    m_FittedPose = object.LocalToWorld();
    // Only a painting that was current before the move is carried over to the new revision; one
    // already stale must stay so.
    if (painted) {
        m_Painting->revision = object.Revision();
    }
}

// Changes the detail, not the size or pose. At world scale 0.01, with 1080 pixels showing 10
// units, a canvas unit covers 1.08 pixels, which DetailStep then turns into the stored value.
void Canvas::FitDetailTo(const Engine::Camera& camera, Vec2 pixels) {
    const float distance = glm::distance(camera.Owner().Position(), Owner().Position());
    const float scale = std::abs(Owner().WorldScale().y) * pixels.y / camera.ViewSizeAt(std::max(distance, 0.01F)).y;
    m_PixelsPerUnit = DetailStep(scale);
}

std::optional<Ray> Canvas::RayAt(Vec2 screen) const {
    if (m_Mode != CanvasMode::World) {
        // Screen (0, 0) is the rectangle's lower left corner. At 2 pixels to a unit, (100, 50)
        // lies 50 units right of it and 25 up.
        return Ray{.origin = {Rectangle().LocalRect().Min() + screen / m_PixelsPerUnit, -1}};
    }
    const Engine::Camera* viewer = Viewer();
    if (viewer == nullptr) {
        return std::nullopt;
    }
    const Ray ray = viewer->ScreenToRay(screen);
    const Vec3 origin = Owner().ToLocal(ray.origin);
    // The w of 0 keeps the object's position out of the direction.
    const Vec3 direction = Normalized(Owner().WorldToLocal() * Vec4(ray.direction, 0));
    // Opposite signs mean that the ray heads for the canvas's plane, from either side. One that
    // runs along it, leads away or starts on it gives none.
    return origin.z * direction.z < 0 ? std::optional(Ray{origin, direction}) : std::nullopt;
}

Vec2 Canvas::ToScreen(Vec3 point) const {
    if (m_Mode != CanvasMode::World) {
        return (Vec2(point) - Rectangle().LocalRect().Min()) * m_PixelsPerUnit;
    }
    const Engine::Camera* viewer = Viewer();
    return viewer != nullptr ? Vec2(viewer->WorldToScreen(Owner().ToWorld(point))) : Vec2();
}

} // namespace Engine::UI

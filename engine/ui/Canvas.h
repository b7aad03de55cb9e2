#pragma once

#include "engine/ui/Element.h"

#include <memory>

namespace Engine {
class Camera;
} // namespace Engine

namespace Engine::UI {

struct Painting;

enum class CanvasMode {
    Overlay, ///< Over everything, with or without a camera.
    Camera,  ///< Fills one camera's view, a fixed distance in front of it. An overlay while it has no camera.
    World,   ///< A flat thing in the scene, one unit to a unit of its object.
};

/// Draws the graphics on and below its object, parents first, and offers them to the pointer.
///
/// The outermost one is the root: its mode holds for all, and unless that is World it sets its object's size and pose.
/// One inside it that overrides sorting is drawn and hit by its own order, and escapes the masks and tints above it.
class Canvas final : public Element {
public:
    Canvas();
    ~Canvas() override;

    [[nodiscard]] CanvasMode Mode() const { return m_Mode; }
    void SetMode(CanvasMode mode) { Assign(m_Mode, mode); }

    /// What draws it in Camera mode, and what the pointer looks through in World mode (else the main camera).
    [[nodiscard]] Engine::Camera* GetCamera() const { return m_Camera; }
    void SetCamera(Engine::Camera* camera);

    /// Higher is in front; among equals, the later in the hierarchy.
    [[nodiscard]] int SortingOrder() const { return m_SortingOrder; }
    void SetSortingOrder(int order) { Assign(m_SortingOrder, order); }
    [[nodiscard]] bool OverridesSorting() const { return m_OverrideSorting; }
    void SetOverrideSorting(bool overrides) { Assign(m_OverrideSorting, overrides); }

    /// Whether the pointer can hit its graphics.
    [[nodiscard]] bool Raycasts() const { return m_Raycast; }
    void SetRaycast(bool raycast) { Assign(m_Raycast, raycast); }

    [[nodiscard]] bool IsRoot() const;
    /// Screen pixels to a unit, as last fitted. Of a root.
    [[nodiscard]] float ScaleFactor() const { return m_PixelsPerUnit; }

    /// How often its triangles have been made: it stands still while nothing on the canvas changes.
    [[nodiscard]] int RebuildCount() const;

    void DeclareFields(Base::Fields& fields) override;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class CanvasPainter;
    friend class CanvasService;
    friend class RectTransform;

    // These are for a root.
    [[nodiscard]] CanvasMode EffectiveMode() const;
    [[nodiscard]] Engine::Camera* Viewer() const;
    /// Takes the size and pose for a picture of that many pixels.
    void Fit(Vec2 pixels);
    void FitDetailTo(const Engine::Camera& camera, Vec2 pixels);
    /// Screen pixels to and from the canvas's own space.
    [[nodiscard]] std::optional<Ray> RayAt(Vec2 screen) const;
    [[nodiscard]] Vec2 ToScreen(Vec3 point) const;

    CanvasMode m_Mode = CanvasMode::Overlay;
    Base::Ref<Engine::Camera> m_Camera;
    float m_PlaneDistance = 1;
    int m_SortingOrder = 0;
    bool m_OverrideSorting = false;
    bool m_Raycast = true;

    bool m_FromFile = false;
    float m_PixelsPerUnit = 1;
    Mat4 m_FittedPose{0};
    Mat4 m_WantedPose{0};
    std::unique_ptr<Painting> m_Painting;
};

} // namespace Engine::UI

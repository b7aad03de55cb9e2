#pragma once

#include "engine/scene/Component.h"

#include <optional>
#include <span>

namespace Engine {

class RenderTarget;

/// What a camera starts its picture from.
enum class CameraClear {
    Color, ///< Its background colour.
    Sky,   ///< The environment's sky.
    Depth, ///< What the cameras before it drew.
};

/// Looks along its object's +z; the object's scale plays no part. While enabled it draws to the screen each frame.
class Camera final : public Component {
public:
    /// The first enabled camera on an active object tagged "MainCamera"; null when there is none.
    [[nodiscard]] static Camera* Main();
    /// Those that draw to the screen, in the order in which they do.
    [[nodiscard]] static std::vector<Camera*> All();

    /// Vertical, in degrees.
    [[nodiscard]] float FieldOfView() const { return m_FieldOfView; }
    void SetFieldOfView(float degrees) { m_FieldOfView = degrees; }
    [[nodiscard]] bool IsOrthographic() const { return m_Orthographic; }
    void SetOrthographic(bool orthographic) { m_Orthographic = orthographic; }
    /// Half the height of the view.
    [[nodiscard]] float OrthographicSize() const { return m_OrthographicSize; }
    void SetOrthographicSize(float size) { m_OrthographicSize = size; }
    /// Width over height. On a screen narrower than this the view grows taller, so that it is as wide as on a screen
    /// of this shape and nothing at its sides is cut off; the field of view and orthographic size read as authored.
    /// 0, the default, keeps the vertical view on every screen.
    [[nodiscard]] float KeptWidthAspect() const { return m_KeptWidthAspect; }
    void SetKeptWidthAspect(float aspect) { m_KeptWidthAspect = aspect; }
    [[nodiscard]] float Near() const { return m_Near; }
    [[nodiscard]] float Far() const { return m_Far; }
    void SetClipPlanes(float near, float far);

    [[nodiscard]] CameraClear Clear() const { return m_Clear; }
    void SetClear(CameraClear clear) { m_Clear = clear; }
    [[nodiscard]] Color Background() const { return m_Background; }
    void SetBackground(Color color) { m_Background = color; }
    [[nodiscard]] LayerMask SeenLayers() const { return m_Layers; }
    void SetSeenLayers(LayerMask layers) { m_Layers = layers; }
    [[nodiscard]] bool Sees(int layer) const { return m_Layers.Contains(layer); }
    /// Cameras draw from the lowest to the highest.
    [[nodiscard]] float Depth() const { return m_Depth; }
    void SetDepth(float depth) { m_Depth = depth; }
    [[nodiscard]] bool AntiAliasing() const { return m_AntiAliasing; }

    /// In pixels: the screen's, or during Render the target's.
    [[nodiscard]] Vec2 PixelSize() const;
    [[nodiscard]] float Aspect() const { return PixelSize().x / PixelSize().y; }
    /// The width and height of what it sees at that distance ahead.
    [[nodiscard]] Vec2 ViewSizeAt(float distance) const;

    [[nodiscard]] Mat4 WorldToView() const;
    [[nodiscard]] Mat4 Projection() const;

    /// From the near plane, through a point in pixels from the bottom left.
    [[nodiscard]] Ray ScreenToRay(Vec2 point) const;
    /// x and y in pixels from the bottom left; z is the distance ahead of the camera, negative behind it.
    [[nodiscard]] Vec3 WorldToScreen(Vec3 point) const;
    /// The box round these points on the screen, in pixels from the bottom left; none when there are none, or one lies
    /// nearer than the near plane, where its place on the screen means nothing.
    [[nodiscard]] std::optional<Rect> ScreenBox(std::span<const Vec3> points) const;
    [[nodiscard]] Vec3 ScreenToWorld(Vec3 point) const;

    /// Draws into the target now, enabled or not, with the canvases that it sees but no overlay.
    void Render(RenderTarget& target);

    void DeclareFields(Base::Fields& fields) override;

private:
    void OnEnable() override;
    void OnDisable() override;

    float m_FieldOfView = 60;
    bool m_Orthographic = false;
    float m_OrthographicSize = 5;
    float m_KeptWidthAspect = 0;
    float m_Near = 0.1F;
    float m_Far = 1000;
    CameraClear m_Clear = CameraClear::Color;
    Color m_Background{0, 0, 0, 1};
    LayerMask m_Layers;
    float m_Depth = 0;
    bool m_AntiAliasing = true;
    std::optional<Vec2> m_TargetSize;
};

} // namespace Engine

#pragma once

#include "engine/scene/Component.h"

namespace Engine {

enum class LightKind { Directional, Point, Spot };

/// Shines along its object's +z. docs/rendering.md explains the fields, which may be changed at any time.
class Light final : public Component {
public:
    LightKind kind = LightKind::Directional;
    Color color;
    float intensity = 1;
    float range = 10;
    float spotAngle = 45;
    LayerMask layers;
    bool shadows = false;
    float shadowStrength = 1;
    float shadowRadius = 0;
    float shadowSoftness = 1;

    /// Colour times intensity, in linear terms.
    [[nodiscard]] Vec3 Radiance() const;

    void DeclareFields(Base::Fields& fields) override;

private:
    void OnEnable() override;
    void OnDisable() override;
};

/// A colour as an amount of light. It has the same gamma of 2 as the shaders.
[[nodiscard]] inline Vec3 ToLinear(Color color) {
    return color.ToVec4() * color.ToVec4();
}

} // namespace Engine

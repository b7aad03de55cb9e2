/*
 * Keeps a light in the stage's list while it is enabled, and turns its colour and intensity into
 * linear radiance.
 */
#include "engine/render/Light.h"

#include "engine/render/Graphics.h"

namespace Engine {

Vec3 Light::Radiance() const {
    // A negative intensity counts as zero, so a light cannot darken. A channel of 0.5 at intensity
    // 2 gives 0.25 * 2 = 0.5.
    return ToLinear(color) * std::max(intensity, 0.0F);
}

void Light::DeclareFields(Base::Fields& fields) {
    fields("kind", kind);
    fields("color", color);
    fields("intensity", intensity);
    fields("range", range);
    fields("spotAngle", spotAngle);
    fields("layers", layers);
    fields("shadows", shadows);
    fields("shadowStrength", shadowStrength);
    fields("shadowRadius", shadowRadius);
    fields("shadowSoftness", shadowSoftness);
}

void Light::OnEnable() {
    Use<Graphics>().Stage().lights.push_back(this);
}

void Light::OnDisable() {
    std::erase(Use<Graphics>().Stage().lights, this);
}

} // namespace Engine

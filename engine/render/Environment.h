#pragma once

#include "engine/scene/Component.h"

namespace Engine {

/// A soft box, infinitely far away. It lights the scene and shows in reflections, but not in the sky.
struct LightPanel {
    float yaw = 0;
    float elevation = 45;
    Vec2 size{40, 40}; ///< Degrees.
    Color color;
    float intensity = 1;

    void DeclareFields(Base::Fields& fields);
    bool operator==(const LightPanel&) const = default;
};

/// What lies all round the scene. A change to it takes some milliseconds to work into reflections.
struct Surroundings {
    Color zenith;
    Color horizon;
    Color ground;
    std::vector<LightPanel> panels;

    /// A dark gallery with soft boxes on every side, so that metal reads as metal from wherever it is seen.
    [[nodiscard]] static Surroundings Studio();
    bool operator==(const Surroundings&) const = default;
};

/// Light from all round, sky, haze and exposure. The one that was enabled last holds, and with none the defaults do.
/// docs/rendering.md explains the fields, which may be changed at any time.
class Environment final : public Component {
public:
    Surroundings surroundings = Surroundings::Studio();
    float intensity = 1;
    float sunGlow = 0.5F;
    float clouds = 0;
    Color cloudColor;
    std::optional<Color> hazeColor;
    float hazeStart = 0;
    float hazeEnd = 0;
    float exposure = 1;

    [[nodiscard]] bool HasHaze() const { return hazeEnd > hazeStart; }

    void DeclareFields(Base::Fields& fields) override;

private:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Engine

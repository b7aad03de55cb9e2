/*
 * Declares the fields of light panels and environments, builds the default surroundings, and keeps
 * the stage's list of enabled environments. That list is in the order of enabling: OnEnable
 * appends, and OnDisable takes the environment out wherever it stands, so the one enabled before
 * it can become the last again.
 */
#include "engine/render/Environment.h"

#include "engine/render/Graphics.h"

namespace Engine {

void LightPanel::DeclareFields(Base::Fields& fields) {
    fields("yaw", yaw);
    fields("elevation", elevation);
    fields("size", size);
    fields("color", color);
    fields("intensity", intensity);
}

Surroundings Surroundings::Studio() {
    constexpr Color kWarm{1, 0.95F, 0.87F};
    constexpr Color kCool{0.86F, 0.92F, 1};
    constexpr Color kFloor{1, 0.88F, 0.74F};
    // The three background colours stay at 0.30 or less while panel intensities reach 5.5, so the
    // panels stand out in reflections. The last panel, at elevation -35, shines faintly from
    // below.
    return {.zenith = {0.30F, 0.30F, 0.30F},
            .horizon = {0.22F, 0.21F, 0.20F},
            .ground = {0.21F, 0.185F, 0.16F},
            .panels = {
                {.yaw = 200, .elevation = 72, .size = {40, 30}, .color = kWarm, .intensity = 2.2F},
                {.yaw = 232, .elevation = 8, .size = {14, 75}, .color = kWarm, .intensity = 5.5F},
                {.yaw = 105, .elevation = 4, .size = {8, 75}, .color = kCool, .intensity = 4.0F},
                {.yaw = 4, .elevation = 30, .size = {44, 22}, .color = kWarm, .intensity = 3.0F},
                {.yaw = 50, .elevation = 0, .size = {8, 70}, .color = kWarm, .intensity = 3.0F},
                {.yaw = 165, .elevation = -35, .size = {60, 30}, .color = kFloor, .intensity = 0.5F},
            }};
}

void Environment::DeclareFields(Base::Fields& fields) {
    // The surroundings are declared flat, beside the environment's own fields, not as a nested
    // object.
    fields("zenith", surroundings.zenith);
    fields("horizon", surroundings.horizon);
    fields("ground", surroundings.ground);
    fields("panels", surroundings.panels);
    fields("intensity", intensity);
    fields("sunGlow", sunGlow);
    fields("clouds", clouds);
    fields("cloudColor", cloudColor);
    fields("hazeColor", hazeColor);
    fields("hazeStart", hazeStart);
    fields("hazeEnd", hazeEnd);
    fields("exposure", exposure);
}

void Environment::OnEnable() {
    Use<Graphics>().Stage().environments.push_back(this);
}

void Environment::OnDisable() {
    // Removed by address, so the stage keeps no pointer to a disabled environment.
    std::erase(Use<Graphics>().Stage().environments, this);
}

} // namespace Engine

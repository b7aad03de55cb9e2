#pragma once

#include <glm/glm.hpp>

#include <cstdint>

namespace Content {

/// Smooth noise from about -1 to 1, with features one unit across. With a `period` (up to 256) it repeats after that
/// many units along each axis, for pictures that tile.
[[nodiscard]] float Noise(glm::vec3 point, int period = 256);
[[nodiscard]] inline float Noise(glm::vec2 point, int period = 256) {
    return Noise(glm::vec3(point, 0.37f), period);
}

/// Layers of noise, each twice as fine and half as strong as the last; also from about -1 to 1.
[[nodiscard]] float FractalNoise(glm::vec3 point, int layers, int period = 256);
[[nodiscard]] inline float FractalNoise(glm::vec2 point, int layers, int period = 256) {
    return FractalNoise(glm::vec3(point, 0.37f), layers, period);
}

/// The same numbers on every machine, which the standard distributions do not promise. The order in which a call's
/// arguments are worked out is not fixed either: draw one number a statement, or use braces.
class Random {
public:
    explicit Random(std::uint32_t seed) : m_State(seed) {}

    [[nodiscard]] float Between(float low, float high);
    [[nodiscard]] glm::vec3 Between(glm::vec3 low, glm::vec3 high);
    [[nodiscard]] int Below(int count); ///< From 0 to count - 1.

private:
    std::uint32_t m_State;
};

} // namespace Content

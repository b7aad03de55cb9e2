/*
 * Makes repeatable noise and random numbers by hashing integers. Noise blends slopes that SlopeAt
 * derives from the eight corners of a grid cell, FractalNoise sums several scales of it, and
 * Random feeds a stepping counter to the same Scramble.
 */
#include "tools/content/kit/Noise.h"

namespace Content {
namespace {

std::uint32_t Scramble(std::uint32_t bits) {
    bits = (bits ^ bits >> 16) * 0x7FEB352DU;
    bits = (bits ^ bits >> 15) * 0x846CA68BU;
    return bits ^ bits >> 16;
}

glm::vec3 SlopeAt(glm::ivec3 corner, int period) {
    // The second remainder handles negative corners: with a period of 4, -1 becomes 3.
    const glm::uvec3 wrapped((corner % period + period) % period);
    const std::uint32_t bits = Scramble(wrapped.x * 73856093U ^ wrapped.y * 19349663U ^ wrapped.z * 83492791U);
    // Three fields of ten bits, each mapped from 0..1023 to -1..1.
    return glm::vec3(bits & 1023, bits >> 10 & 1023, bits >> 20 & 1023) / 511.5f - 1.0f;
}

} // namespace

float Noise(glm::vec3 point, int period) {
    const glm::vec3 cell = glm::floor(point);
    const glm::vec3 within = point - cell;
    // The slope and curvature of this curve are zero at 0 and 1, so neighbouring cells join
    // without a crease.
    const glm::vec3 ease = within * within * within * (within * (within * 6.0f - 15.0f) + 10.0f);
    float sum = 0;
    for (int i = 0; i < 8; ++i) {
        // The bits of i pick the corner: 5 gives (1, 0, 1).
        const glm::vec3 corner(i & 1, i >> 1 & 1, i >> 2);
        const glm::vec3 weight = glm::mix(1.0f - ease, ease, corner);
        sum += weight.x * weight.y * weight.z * glm::dot(SlopeAt(cell + corner, period), within - corner);
    }
    return sum * 1.7f;
}

float FractalNoise(glm::vec3 point, int layers, int period) {
    float sum = 0;
    for (int layer = 0; layer < layers; ++layer) {
        const auto fineness = static_cast<float>(1 << layer);
        // The period doubles along with the point, so each layer still repeats over the same
        // distance.
        sum += Noise(point * fineness, period << layer) / fineness;
    }
    return sum * 0.8f;
}

float Random::Between(float low, float high) {
    m_State += 0x9E3779B9U;
    // The 24 bits kept fit a float exactly, and the fraction stays below 1.
    return low + (high - low) * static_cast<float>(Scramble(m_State) >> 8) / (1 << 24);
}

glm::vec3 Random::Between(glm::vec3 low, glm::vec3 high) {
    return {Between(low.x, high.x), Between(low.y, high.y), Between(low.z, high.z)};
}

int Random::Below(int count) {
    return static_cast<int>(Between(0, static_cast<float>(count)));
}

} // namespace Content

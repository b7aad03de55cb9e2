/*
 * Paints small pictures from formulas and gradient noise. Paint runs a color function over a
 * square bitmap, Fractal supplies repeating noise, and Shared turns the results into textures that
 * live as long as someone holds them.
 */
#include "engine/render/Patterns.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <stb/stb_perlin.h>

namespace Engine::Patterns {

namespace {

template <class Function>
Bitmap Paint(int side, Function colorAt) {
    Bitmap bitmap(side, side);
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            bitmap.Set(x, y, ToPixel(colorAt((glm::vec2(x, y) + 0.5F) / static_cast<float>(side))));
        }
    }
    return bitmap;
}

/// About 0 to 1, repeating with each unit of `at`.
float Fractal(glm::vec3 at, int cells, int octaves, int seed = 0) {
    float sum = 0.5F;
    float strength = 0.6F;
    // Each octave has twice the cells and half the strength: 0.6, 0.3, 0.15. The noise wraps at
    // the cell count, which must be a power of two, so doubling keeps the tiling.
    for (int octave = 0; octave < octaves; ++octave, cells *= 2, strength *= 0.5F) {
        // The offset keeps samples off the lattice points, where gradient noise is zero.
        const glm::vec3 scaled = at * static_cast<float>(cells) + 0.37F;
        sum += strength * stb_perlin_noise3_seed(scaled.x, scaled.y, scaled.z, cells, cells, cells, seed + octave);
    }
    return sum;
}

Bitmap Dot() {
    return Paint(64, [](glm::vec2 uv) {
        // Reaches zero at a radius of about 0.488, just inside the edge, so the square never
        // shows.
        const float fade = glm::max(1 - 4.2F * glm::dot(uv - 0.5F, uv - 0.5F), 0.0F);
        return glm::vec4(1, 1, 1, fade * fade);
    });
}

Bitmap Puff() {
    return Paint(64, [](glm::vec2 uv) {
        const float body = glm::max(1 - 2.05F * glm::length(uv - 0.5F), 0.0F);
        const float billow = Fractal({uv, 0}, 4, 3);
        return glm::vec4(glm::vec3(0.78F + 0.3F * billow), glm::smoothstep(0.0F, 0.8F, body * (0.3F + 1.5F * billow)));
    });
}

Bitmap Noise() {
    return Paint(256, [](glm::vec2 uv) { return glm::vec4(glm::vec3(0.65F + 0.35F * Fractal({uv, 0}, 4, 5)), 1); });
}

Bitmap Clouds() {
    return Paint(256, [](glm::vec2 uv) {
        // Green reads coarser noise a little to one side, with its contrast raised: 0.44 becomes 0
        // and 0.84 becomes 1.
        return glm::vec4(Fractal({uv, 0}, 4, 5), 2.5F * Fractal({uv + 0.012F, 0}, 4, 3) - 1.1F, 0, 1);
    });
}

} // namespace

std::shared_ptr<Texture> Shared(Kind kind) {
    // In the order of Kind, whose value is the index.
    static constexpr std::array kPainters{Dot, Puff, Noise, Clouds};
    // Weak, so the cache keeps nothing alive; a texture that everyone has dropped is painted again
    // when next asked for.
    static std::array<std::weak_ptr<Texture>, kPainters.size()> s_Shared;
    const auto index = static_cast<std::size_t>(kind);
    std::shared_ptr<Texture> texture = s_Shared.at(index).lock();
    if (!texture) {
        s_Shared[index] = texture = std::make_shared<Texture>(kPainters[index]());
        texture->SetMipMaps(kind == Kind::Noise);
    }
    return texture;
}

Bitmap NoiseVolume() {
    Bitmap bitmap(kVolumeSide, kVolumeSide * kVolumeSide);
    for (int row = 0; row < bitmap.Height(); ++row) {
        for (int x = 0; x < kVolumeSide; ++x) {
            // A row holds both y and the slice: row 70 is y 6 of slice 2.
            const glm::vec3 at = glm::vec3(x, row % kVolumeSide, row / kVolumeSide) / static_cast<float>(kVolumeSide);
            const auto channel = [&](int seed) { return Fractal(at, 8, 2, seed); };
            bitmap.Set(x, row, ToPixel({channel(0), channel(10), channel(20), channel(30)}));
        }
    }
    return bitmap;
}

} // namespace Engine::Patterns

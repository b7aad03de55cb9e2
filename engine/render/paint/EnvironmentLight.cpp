#include "engine/render/paint/EnvironmentLight.h"

#include "engine/render/Light.h"
#include "engine/render/Patterns.h"
#include "engine/render/gl/Program.h"

#include <glm/gtc/constants.hpp>

namespace Engine {

namespace {

// The sphere of directions is laid on a disc, straight up at its centre, keeping areas equal. That needs no cube map,
// which is slow in software, and has its one bad point straight down. The slices run from smooth to rough.
constexpr int kSide = 128;
constexpr int kSlices = 8;
constexpr int kSkySteps = 96;

Vec3 DirectionAt(Vec2 onDisc) {
    const float squared = std::min(glm::dot(onDisc, onDisc), 1.0F);
    const Vec2 level = onDisc * (2 * std::sqrt(1 - squared));
    return {level.x, 1 - 2 * squared, level.y};
}

/// The same gradient as Sky.frag.
Vec3 SkyColor(const Surroundings& surroundings, float height) {
    const float low = std::pow(1 - std::abs(height), 4.0F);
    return ToLinear(height > 0 ? Lerp(surroundings.zenith, surroundings.horizon, low)
                               : Lerp(surroundings.ground, surroundings.horizon, low * low));
}

/// How much of a band, `half` to either side of the origin, shows at `at` when blurred. The blur has the long tail of a
/// rough metal's highlight and keeps the total.
float Coverage(float at, float half, float blur) {
    const auto edge = [&](float distance) { return distance / std::sqrt(distance * distance + blur * blur); };
    return (edge(half - at) + edge(half + at)) / 2;
}

/// The blurred sky at even steps of height, from straight down to straight up.
std::array<Vec3, kSkySteps + 1> BlurredSky(const Surroundings& surroundings, float blur) {
    const auto heightOf = [](int step) { return 2.0F * static_cast<float>(step) / kSkySteps - 1; };
    std::array<Vec3, kSkySteps + 1> sky{};
    for (int step = 0; step <= kSkySteps; ++step) {
        Vec4 sum(0);
        for (int other = 0; other <= kSkySteps; ++other) {
            sum += Vec4(SkyColor(surroundings, heightOf(other)), 1) *
                   Coverage(heightOf(step) - heightOf(other), 1.0F / kSkySteps, blur);
        }
        sky[step] = Vec3(sum) / sum.w;
    }
    return sky;
}

struct Baked {
    Bitmap reflections{kSide, kSide* kSlices};
    std::array<Vec4, 3> ambient{};
};

Baked Bake(const Surroundings& surroundings) {
    std::array<float, kSlices> blurs{};
    std::vector<std::array<Vec3, kSkySteps + 1>> skies;
    for (int slice = 0; slice < kSlices; ++slice) {
        const float roughness = (static_cast<float>(slice) + 0.5F) / kSlices;
        blurs[slice] = 0.03F + 1.25F * roughness * roughness;
        skies.push_back(BlurredSky(surroundings, blurs[slice]));
    }
    std::vector<glm::mat3> panelAxes;
    for (const LightPanel& panel : surroundings.panels) {
        panelAxes.push_back(glm::mat3_cast(FromEuler({-panel.elevation, panel.yaw, 0})));
    }

    Baked baked;
    for (int texel = 0; texel < kSide * kSide; ++texel) {
        const glm::ivec2 at(texel % kSide, texel / kSide);
        const Vec2 onDisc = (Vec2(at) + 0.5F) * (2.0F / kSide) - 1.0F;
        const Vec3 direction = DirectionAt(onDisc);

        std::array<Vec3, kSlices> light{};
        const float step = std::min((direction.y + 1) / 2 * kSkySteps, kSkySteps - 1e-3F);
        const auto below = static_cast<std::size_t>(step);
        for (int slice = 0; slice < kSlices; ++slice) {
            light[slice] = glm::mix(skies[slice][below], skies[slice][below + 1], glm::fract(step));
        }
        for (std::size_t index = 0; index < panelAxes.size(); ++index) {
            const LightPanel& panel = surroundings.panels[index];
            const Vec3 local = direction * panelAxes[index];
            const float across = std::max(glm::length(Vec2(local)), 1e-6F);
            const Vec2 angles = Vec2(local) * (std::atan2(across, local.z) / across);
            const Vec2 half = glm::radians(panel.size) / 2.0F;
            for (int slice = 0; slice < kSlices; ++slice) {
                light[slice] += ToLinear(panel.color) * (panel.intensity * Coverage(angles.x, half.x, blurs[slice]) *
                                                         Coverage(angles.y, half.y, blurs[slice]));
            }
        }

        for (int slice = 0; slice < kSlices; ++slice) {
            // Squeezed into a byte with most steps in the dark; Reflection in Lit.frag undoes it.
            const Vec3 amount = glm::max(light[slice], 0.0F);
            baked.reflections.Set(at.x, at.y + slice * kSide,
                                  ToPixel({glm::sqrt(amount / (1.0F + 0.97F * amount)), 1}));
        }
        for (int channel = 0; channel < 3 && glm::length(onDisc) < 1; ++channel) {
            constexpr float kTexelsOnDisc = glm::quarter_pi<float>() * kSide * kSide;
            baked.ambient[channel] += Vec4(2.0F * direction, 1) * (light[0][channel] / kTexelsOnDisc);
        }
    }
    return baked;
}

/// Fills the bound 3D texture from square slices that lie one above another.
void UploadVolume(const Bitmap& slices, GLint wrap) {
    const int side = slices.Width();
    glTexImage3D(GL_TEXTURE_3D, 0, GL_RGBA8, side, side, slices.Height() / side, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 slices.Data().data());
    SetSampling(GL_TEXTURE_3D, GL_LINEAR, GL_LINEAR, wrap);
}

} // namespace

void EnvironmentLight::Bind(const Surroundings& surroundings) {
    if (!m_Noise.Exists()) {
        glActiveTexture(GL_TEXTURE0 + kNoiseUnit);
        glBindTexture(GL_TEXTURE_3D, m_Noise.Name());
        UploadVolume(Patterns::NoiseVolume(), GL_REPEAT);
    }
    if (m_Baked != surroundings) {
        const Baked baked = Bake(surroundings);
        glActiveTexture(GL_TEXTURE0 + kReflectionUnit);
        glBindTexture(GL_TEXTURE_3D, m_Reflections.Name());
        UploadVolume(baked.reflections, GL_CLAMP_TO_EDGE);
        m_Ambient = baked.ambient;
        m_Baked = surroundings;
    }
}

} // namespace Engine

/*
 * Paints the dark wall once, then lays drifting dust over a copy of it for each of 50 frames, and
 * writes them as a numbered JPEG sequence that loops. The motes come from a fixed seed, so only
 * the time passed in differs between frames. Two glow textures are made separately, from noise
 * alone.
 */
#include "tools/content/drum/Backdrop.h"

#include "tools/content/drum/Relief.h"
#include "tools/content/frame/Job.h"
#include "tools/content/kit/Noise.h"

#include <numbers>

namespace Content {
namespace {

constexpr int kFrames = 50;
constexpr glm::ivec2 kSize(1024, 576);

float Bell(glm::vec2 offset, glm::vec2 spread) {
    return std::exp(-glm::dot(offset / spread, offset / spread));
}

Picture Wall(Job& job) {
    const Picture face = Blurred(Ornament(job, "Pattern1").FaceHeights(1100), 1);
    Random grain(1);
    return Picture::Paint(kSize.x, kSize.y, [&](glm::vec2 uv) {
        const glm::vec2 at = (uv - 0.5f) * glm::vec2(16.0f / 9, 1);
        const float lamp = Bell(at - glm::vec2(0, -0.02f), {0.6f, 0.5f});
        // Noise taken over this ratio is constant along lines through (-0.25, -1.1), above the
        // picture, so the shafts fan out from there. The divisor stays between 0.6 and 1.6.
        const float shafts =
            Noise(glm::vec2((at.x + 0.25f) / (at.y + 1.1f) * 9, 0)) * Bell(at - glm::vec2(-0.1f, -0.5f), {0.6f, 0.55f});
        const float relief = std::min(face.Sample((at - glm::vec2(0, -0.06f)) / 1.7f + 0.5f).r, 1.0f);
        // The relief is full above -0.05, gone below 0.34, and left out within 0.16 of the centre.
        const float onWall = glm::smoothstep(0.34f, -0.05f, at.y) * glm::smoothstep(0.16f, 0.45f, glm::length(at));
        glm::vec4 colour = glm::mix(Rgb(0x0E0C0B), Rgb(0x30231B), lamp + 0.16f * shafts);
        colour += Rgb(0x7A1F1A) * 0.07f * Bell({std::abs(at.x) - 0.7f, at.y}, {0.35f, 0.6f});
        colour += Rgb(0xC9A45C) *
                  (0.05f * relief * onWall * (0.35f + lamp) + 0.06f * Bell(at - glm::vec2(0, 0.24f), {0.5f, 0.16f}));
        return glm::vec4(glm::vec3(colour) + grain.Between(-0.004f, 0.004f), 1);
    });
}

/// Each mote rises a little while it brightens and fades, so the last frame leads into the first.
void AddDust(Picture& picture, float time) {
    // Seeded anew on each call, so that a mote keeps its start and drift from frame to frame.
    Random random(9);
    for (int mote = 0; mote < 70; ++mote) {
        const glm::vec3 start = random.Between({0.08f, 0.05f, 0}, {0.92f, 0.9f, 1});
        const glm::vec3 drift = random.Between({-9, -20, 1}, {9, -8, 2.6f});
        // The start's z is a phase. The jump back from age 1 to 0 goes unseen, as brightness is 0
        // at both.
        const float age = glm::fract(start.z + time);
        const glm::vec2 at = glm::vec2(start) * glm::vec2(kSize) + glm::vec2(drift) * age;
        const float brightness = std::pow(std::sin(age * std::numbers::pi_v<float>), 2.0f) * 0.36f / drift.z;
        // Nothing checks the bounds: the ranges above keep the square inside. The highest mote is
        // at 0.05 * 576 - 20 = 8.8, so its rows begin at 1.
        for (int y = static_cast<int>(at.y) - 7; y <= static_cast<int>(at.y) + 7; ++y) {
            for (int x = static_cast<int>(at.x) - 7; x <= static_cast<int>(at.x) + 7; ++x) {
                picture.At(x, y) += Rgb(0xE8C583, 0) * brightness * Bell(glm::vec2(x, y) - at, glm::vec2(drift.z));
            }
        }
    }
}

} // namespace

void MakeBackdrop(Job& job) {
    const Picture wall = Wall(job);
    for (int frame = 1; frame <= kFrames; ++frame) {
        Picture picture = wall;
        AddDust(picture, static_cast<float>(frame) / kFrames);
        job.Write("Assets/Resources/Size1024 50z/铜鼓BG_" + std::to_string(1000 + frame).substr(1) + ".jpg",
                  EncodeJpeg(picture, 94));
    }
}

void MakeGlowPictures(Job& job) {
    const auto write = [&](const std::string& name, glm::vec4 hot, glm::vec4 warm, glm::vec4 crust) {
        const Picture glow = Picture::Paint(256, 256, [&](glm::vec2 uv) {
            // Cracks run where the noise crosses zero. At 0.2 from one the colour is warm, with
            // about 4% crust.
            const float fromCrack = std::abs(FractalNoise(uv * 5.0f + 0.5f * Noise(uv * 3.0f, 3), 3, 5));
            return glm::mix(glm::mix(hot, warm, glm::smoothstep(0.0f, 0.2f, fromCrack)), crust,
                            glm::smoothstep(0.15f, 0.55f, fromCrack));
        });
        job.Write("Assets/GameMain/Textures/Drum/" + name + ".jpg", EncodeJpeg(glow));
    };
    write("Molten", Rgb(0xFFF8D2), Rgb(0xFFD850), Rgb(0xFF9A14));
    write("Embers", Rgb(0xFFC040), Rgb(0xE8500C), Rgb(0x380C04));
}

} // namespace Content

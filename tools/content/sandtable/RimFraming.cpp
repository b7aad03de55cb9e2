#include "tools/content/sandtable/RimFraming.h"

#include "base/Format.h"
#include "engine/scene/Math.h"
#include "tools/content/sandtable/Signs.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>

namespace Content::SandTable {
namespace {

// The lettering of the nameplate that the scene lays on the front rim, in kilometres: its date line, title and scale
// line from west to east, and the south and north edges of the plate.
constexpr std::array<std::array<float, 2>, 3> kLines{{{-52, -31.4f}, {-12.2f, 24.2f}, {35.2f, 63.7f}}};
constexpr float kSouth = -43.5f;
constexpr float kNorth = -38.7f;
constexpr float kHeight = 0.4f;

// The camera: its vertical field at 16:9, which it keeps the width of on a narrower screen.
constexpr float kFieldOfView = 28;
constexpr float kNarrowest = 4.0f / 3;
constexpr float kKeptWidth = 16.0f / 9;
constexpr float kNear = 5; // km

// Over the screen's foot, as shares of its height at 16:9: the bottom bar and, above it, the caption strip. At 4:3
// the panel shrinks with the width, and the camera sees more from top to bottom: an offset from the middle is
// three quarters as large.
constexpr float kBarAt16by9 = 0.119f;
constexpr float kStripAt16by9 = 0.2f;
constexpr float kBarAt4by3 = 0.089f;
constexpr float kStripAt4by3 = 0.15f;
constexpr float kMargin = 0.01f;

/// Where a point on the table shows at 16:9: x and y from 0 to 1 across the screen, from its bottom left.
glm::vec2 Seen(View view, float yaw, glm::vec3 point) {
    const Engine::Quat turn = Engine::FromEuler({kPitch, yaw, 0});
    const glm::vec3 forward = turn * glm::vec3(0, 0, 1);
    const glm::vec3 up = turn * glm::vec3(0, 1, 0);
    const glm::vec3 right = turn * glm::vec3(1, 0, 0);
    // As the camera's rig is placed: see Programme.cpp.
    const glm::vec3 eye = glm::vec3(view.x, 0, view.y - 0.03f * view.z) - forward * view.z;
    const glm::vec3 to = point - eye;
    if (glm::dot(to, forward) < kNear) {
        return {0.5f, -1}; // behind the camera, and so out of sight
    }
    const float halfHeight = glm::dot(to, forward) * std::tan(glm::radians(kFieldOfView) / 2);
    return glm::vec2(glm::dot(to, right) / (halfHeight * kKeptWidth), glm::dot(to, up) / halfHeight) / 2.0f + 0.5f;
}

/// The share of the height from the screen's foot at 4:3, given that at 16:9.
float At4by3(float height) {
    return 0.5f + (height - 0.5f) * kNarrowest / kKeptWidth;
}

/// Wholly below the bottom bar at every shape.
bool Hidden(View view, float yaw) {
    float top = -1;
    for (const auto& [west, east] : kLines) {
        for (const float x : {west, east}) {
            top = std::max(top, Seen(view, yaw, {x, kHeight, kNorth}).y);
        }
    }
    return top < kBarAt16by9 - kMargin && At4by3(top) < kBarAt4by3 - kMargin;
}

/// Every line wholly on the screen and above the captions at every shape.
bool Whole(View view, float yaw) {
    for (const auto& [west, east] : kLines) {
        for (const float x : {west, east}) {
            for (const float z : {kSouth, kNorth}) {
                const glm::vec2 at = Seen(view, yaw, {x, kHeight, z});
                if (at.x < kMargin || at.x > 1 - kMargin || at.y < kStripAt16by9 + kMargin ||
                    At4by3(at.y) < kStripAt4by3 + kMargin || at.y > 0.8f) {
                    return false;
                }
            }
        }
    }
    return true;
}

/// The view moved north or south as little as makes `framed` true. Southwards the lettering rises into sight,
/// northwards it sinks out of it.
template <typename Framed>
View Nearest(View view, float yaw, const Framed& framed) {
    constexpr float kStep = 0.25f; // km
    for (float shift = 0; shift < view.z; shift += kStep) {
        for (const float north : {shift, -shift}) {
            const View moved(view.x, view.y + north, view.z);
            if (framed(moved, yaw)) {
                return moved;
            }
        }
    }
    throw std::runtime_error(
        Base::Format("no view near ({0}, {1}, {2}) frames the rim's lettering", view.x, view.y, view.z));
}

} // namespace

RimFraming FrameRim(View view, float yaw) {
    const View moved =
        Nearest(view, yaw, [](View near, float turn) { return Whole(near, turn) || Hidden(near, turn); });
    return Whole(moved, yaw) ? RimFraming::Whole : RimFraming::Hidden;
}

View KeepRimLettering(View view, float yaw, RimFraming framing) {
    return framing == RimFraming::Whole ? Nearest(view, yaw, Whole) : Nearest(view, yaw, Hidden);
}

} // namespace Content::SandTable

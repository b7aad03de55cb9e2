#include "tools/content/sandtable/RimFraming.h"

#include "base/Error.h"
#include "base/Format.h"
#include "base/Text.h"
#include "engine/scene/Math.h"
#include "tools/content/sandtable/Signs.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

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
// The left side of a 20:9 screen, the widest, as a share of the width at 16:9.
constexpr float kWidestLeft = 0.5f - 0.5f * (20.0f / 9) / kKeptWidth;
constexpr float kNear = 5; // km

// Over the screen's foot, as shares of its height at 16:9: the bottom bar and, above it, the caption strip. At 4:3
// the panel shrinks with the width, and the camera sees more from top to bottom: an offset from the middle is
// three quarters as large.
constexpr float kBarAt16by9 = 0.119f;
constexpr float kStripAt16by9 = 0.185f;
constexpr float kBarAt4by3 = 0.089f;
constexpr float kStripAt4by3 = 0.139f;
constexpr float kMargin = 0.01f;

// The date box in the screen's top left, and the top bar, as shares of the screen from its bottom left, at 16:9 and
// at 4:3; at 20:9 the date lies further to the left of the table, which is seen as wide as at 16:9.
constexpr std::array<float, 3> kDateAt16by9{0.208f, 0.756f, 0.870f}; // right, bottom, top
constexpr std::array<float, 3> kDateAt4by3{0.208f, 0.817f, 0.903f};
constexpr float kTopBarAt16by9 = 0.88f;
constexpr float kTopBarAt4by3 = 0.91f;

// A ring drawn on a place reaches this many kilometres from its spot at the ring's full size, which grows with the
// view's distance as Manoeuvres.cpp scales it; the place's name reaches this share of the screen's height at 16:9
// below it.
constexpr float kRingRadius = 256.0f / 36 / 2;
constexpr float kNameBelow = 0.075f;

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

/// Which lettering counts when a view hides it: all of it, or only what is not past the side of the widest screen.
enum class Sides { All, InSight };

/// Wholly below the bottom bar at every shape, or with `Sides::InSight` past the side of the widest screen.
bool Hidden(View view, float yaw, Sides sides = Sides::All) {
    float top = -1;
    for (const auto& [west, east] : kLines) {
        const glm::vec2 from = Seen(view, yaw, {west, kHeight, kNorth});
        const glm::vec2 to = Seen(view, yaw, {east, kHeight, kNorth});
        if (sides == Sides::InSight &&
            (std::max(from.x, to.x) < kWidestLeft || std::min(from.x, to.x) > 1 - kWidestLeft)) {
            continue;
        }
        top = std::max({top, from.y, to.y});
    }
    // The caption bar stands on the bottom bar, so lettering that peeps over the bar is under the captions: at 4:3,
    // where this reckoning from 16:9 is the rougher, it keeps twice the margin.
    return top < kBarAt16by9 - kMargin && At4by3(top) < kBarAt4by3 - 2 * kMargin;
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

/// At both shapes, whether the box from `low` to `high` (shares of the screen at 16:9) lies clear of the screen's
/// edges, the top bar, the captions and the date.
bool Clear(glm::vec2 low, glm::vec2 high) {
    const auto clearAt = [&](float bottom, float top, float strip, float bar, const std::array<float, 3>& date) {
        const bool underDate = low.x < date[0] && top > date[1] && bottom < date[2];
        return low.x > kMargin && high.x < 1 - kMargin && bottom > strip + kMargin && top < bar - kMargin && !underDate;
    };
    return clearAt(low.y, high.y, kStripAt16by9, kTopBarAt16by9, kDateAt16by9) &&
           clearAt(At4by3(low.y), At4by3(high.y), kStripAt4by3, kTopBarAt4by3, kDateAt4by3);
}

/// Every ringed place with its rings and its name in sight.
bool ShowsRinged(View view, float yaw, const Points& ringed) {
    const float radius = kRingRadius * (0.3f + 0.007f * view.z);
    return std::ranges::all_of(ringed, [&](glm::vec2 spot) {
        glm::vec2 low(2);
        glm::vec2 high(-2);
        for (const glm::vec2 side : {glm::vec2(-1, 0), glm::vec2(1, 0), glm::vec2(0, -1), glm::vec2(0, 1)}) {
            const glm::vec2 at = spot + radius * side;
            const glm::vec2 seen = Seen(view, yaw, {at.x, 0, at.y});
            low = glm::min(low, seen);
            high = glm::max(high, seen);
        }
        const glm::vec2 centre = Seen(view, yaw, {spot.x, 0, spot.y});
        low.y = std::min(low.y, centre.y - kNameBelow);
        return Clear(low, high);
    });
}

/// A sign this small is not read.
constexpr float kLeastScale = 0.25f;

/// Whether the box is in sight, whole and clear.
bool ShowsBox(View view, float yaw, const Box& box) {
    glm::vec2 low(2);
    glm::vec2 high(-2);
    if (box.reach != glm::vec2(0)) {
        for (const glm::vec2 side : {glm::vec2(-1, 0), glm::vec2(1, 0), glm::vec2(0, -1), glm::vec2(0, 1)}) {
            const glm::vec2 seen = Seen(view, yaw, box.spot + glm::vec3(box.reach.x * side.x, 0, box.reach.y * side.y));
            low = glm::min(low, seen);
            high = glm::max(high, seen);
        }
        return Clear(low, high);
    }
    const float scale = Signs::Scale(box.rank, view.z);
    const glm::vec2 centre = Seen(view, yaw, box.spot);
    if (scale < kLeastScale || centre.y < 0) {
        return false;
    }
    // A sign faces the camera, so all of it lies as far away as its spot.
    const Engine::Quat turn = Engine::FromEuler({kPitch, yaw, 0});
    const glm::vec3 forward = turn * glm::vec3(0, 0, 1);
    const glm::vec3 eye = glm::vec3(view.x, 0, view.y - 0.03f * view.z) - forward * view.z;
    const float height = 2 * glm::dot(box.spot - eye, forward) * std::tan(glm::radians(kFieldOfView) / 2);
    const glm::vec2 share = glm::vec2(1 / kKeptWidth, 1) * scale / Signs::kPixelsPerKilometre / height;
    low = centre + glm::vec2(box.topLeft.x, -box.bottomRight.y) * share;
    high = centre + glm::vec2(box.bottomRight.x, -box.topLeft.y) * share;
    return Clear(low, high);
}

bool ShowsSight(View view, float yaw, const Sight& sight) {
    return std::ranges::any_of(sight.choices, [&](const std::vector<Box>& boxes) {
        return std::ranges::all_of(boxes, [&](const Box& box) { return ShowsBox(view, yaw, box); });
    });
}

bool Shows(View view, float yaw, const Sights& sights) {
    return ShowsRinged(view, yaw, sights.ringed) &&
           std::ranges::all_of(sights.named, [&](const Sight& sight) { return ShowsSight(view, yaw, sight); });
}

/// The view moved as little as makes `framed` true. Southwards the lettering rises into sight, northwards it sinks
/// out of it. With nothing named, only north or south; else, at each distance, north and south first and then aside,
/// and from a little nearer or further off when no move near enough will do.
template <typename Framed>
View Nearest(View view, float yaw, const Sights& sights, const Framed& framed) {
    if (sights.named.empty()) {
        constexpr float kStep = 0.25f; // km
        for (float shift = 0; shift < view.z; shift += kStep) {
            for (const float north : {shift, -shift}) {
                const View moved(view.x, view.y + north, view.z);
                if (framed(moved, yaw)) {
                    return moved;
                }
            }
        }
    } else {
        constexpr float kStep = 0.5f; // km
        for (const float further : {1.0f, 0.9f, 1.1f, 0.8f, 1.2f, 1.3f}) {
            const float distance = view.z * further;
            const auto tried = [&](int east, int north) {
                const View moved(view.x + kStep * static_cast<float>(east), view.y + kStep * static_cast<float>(north),
                                 distance);
                return framed(moved, yaw) ? std::optional(moved) : std::nullopt;
            };
            // A view that strays further than this from where it was meant to be is about something else.
            const int most = static_cast<int>(0.2f * distance / kStep);
            for (int ring = 0; ring <= most; ++ring) {
                for (const int north : {ring, -ring}) {
                    for (int east = 0; east <= ring; ++east) {
                        for (const int side : {east, -east}) {
                            if (const auto moved = tried(side, north)) {
                                return *moved;
                            }
                        }
                    }
                }
                for (int north = 0; north < ring; ++north) {
                    for (const int side : {north, -north}) {
                        for (const int east : {ring, -ring}) {
                            if (const auto moved = tried(east, side)) {
                                return *moved;
                            }
                        }
                    }
                }
            }
        }
    }
    Names unseen;
    for (const Sight& sight : sights.named) {
        if (!ShowsSight(view, yaw, sight)) {
            unseen.push_back(sight.what);
        }
    }
    throw Base::Error(
        Base::Format("no view near ({0}, {1}, {2}) frames the rim's lettering and shows the places that it rings{3}",
                     view.x, view.y, view.z, unseen.empty() ? "" : " and " + Base::Text::Join(unseen, ", ")));
}

} // namespace

// A view that rings or names places may have to come close to them, where lettering far to the side swings up and down
// as the camera turns; only the lettering that a screen could show keeps such a view from hiding it.
RimFraming FrameRim(View view, float yaw, const Sights& sights) {
    const Sides sides = sights.Empty() ? Sides::All : Sides::InSight;
    const View moved = Nearest(view, yaw, sights, [&](View near, float turn) {
        return (Whole(near, turn) || Hidden(near, turn, sides)) && Shows(near, turn, sights);
    });
    return Whole(moved, yaw) ? RimFraming::Whole : RimFraming::Hidden;
}

bool Frames(View view, float yaw, RimFraming framing, const Sights& sights) {
    const Sides sides = sights.Empty() ? Sides::All : Sides::InSight;
    return (framing == RimFraming::Whole ? Whole(view, yaw) : Hidden(view, yaw, sides)) && Shows(view, yaw, sights);
}

View KeepRimLettering(View view, float yaw, RimFraming framing, const Sights& sights,
                      const std::function<bool(View)>& also) {
    return Nearest(view, yaw, sights,
                   [&](View near, float turn) { return Frames(near, turn, framing, sights) && (!also || also(near)); });
}

} // namespace Content::SandTable

/*
 * Builds a height grid from the map once, in the constructor, and answers height queries from it
 * afterwards. Each sample combines the ranges and low hills, then is pressed down towards rivers
 * and rim. `Outline` blends sixteen neighbouring samples into a smooth surface; `Height` takes the
 * slope of that surface and carves gullies along it, while `Smoothed` averages it without gullies.
 * The wobbled river lines are made in the same constructor and kept beside the grid.
 */
#include "tools/content/sandtable/Relief.h"

#include "tools/content/kit/Noise.h"
#include "tools/content/kit/Shapes.h"

#include <glm/gtc/constants.hpp>

#include <algorithm>
#include <cmath>

namespace Content::SandTable {
namespace {

constexpr float kSamplesPerKilometre = 2;
constexpr float kMargin = 3;
constexpr float kExaggeration = 2.3f;

// Works on squared distances and takes one root at the end. A line of fewer than two points has no
// segment, so it yields the root of 1e9, about 31623, which counts as far from everything.
float DistanceTo(const Points& line, glm::vec2 at) {
    float nearest = 1e9f;
    for (std::size_t i = 1; i < line.size(); ++i) {
        const glm::vec2 along = line[i] - line[i - 1];
        const glm::vec2 offset = at - line[i - 1];
        const glm::vec2 away =
            offset - along * std::clamp(glm::dot(offset, along) / glm::dot(along, along), 0.0f, 1.0f);
        nearest = std::min(nearest, glm::dot(away, away));
    }
    return std::sqrt(nearest);
}

glm::vec2 Wobble(glm::vec2 at) {
    return {Noise(at + glm::vec2(31, 7)), Noise(at + glm::vec2(-13, 53))};
}

/// A fixed point for each cell of the plane, within that cell.
glm::vec2 Scatter(glm::ivec2 cell) {
    std::uint32_t bits =
        static_cast<std::uint32_t>(cell.x) * 0x9E3779B1U + static_cast<std::uint32_t>(cell.y) * 0x85EBCA77U;
    bits = (bits ^ (bits >> 15)) * 0x2C1B3C6DU;
    bits ^= bits >> 13;
    // Each 16-bit half divided by 2^17 stays below 0.5, so the point keeps at least a quarter of a
    // cell from every edge. `Stripes` relies on that to look no further than the adjoining cells.
    return glm::vec2(cell) + 0.25f + glm::vec2(bits & 0xFFFF, bits >> 16) / 131072.0f;
}

/// Stripes one unit apart that lie across `across`, in patches that blend into each other: x is their height, from -1
/// to 1, and y says which way it climbs.
glm::vec2 Stripes(glm::vec2 at, glm::vec2 across) {
    glm::vec2 sum(0);
    float total = 0;
    for (int row = -1; row <= 1; ++row) {
        for (int column = -1; column <= 1; ++column) {
            const glm::vec2 offset = at - Scatter(glm::ivec2(glm::floor(at)) + glm::ivec2(column, row));
            // The weight reaches zero at a distance of about 1.22, while points outside these nine
            // cells are at least 1.25 away, so no patch appears or vanishes abruptly. The point of
            // the cell itself is at most 1.06 away and weighs at least 0.25 before cubing, so
            // `total` is never zero.
            const float near = 1 - glm::dot(offset, offset) / 1.5f;
            if (near > 0) {
                const float phase = glm::two_pi<float>() * glm::dot(offset, across);
                sum += near * near * near * glm::vec2(std::cos(phase), -std::sin(phase));
                total += near * near * near;
            }
        }
    }
    return sum / total;
}

/// What water takes from a slope and leaves of it: gullies that run downhill, and finer ones down their own sides.
float Gullies(glm::vec2 at, glm::vec2 slope) {
    float height = 0;
    float spacing = 4.6f;
    float bite = 0.135f;
    for (int layer = 0; layer < 4; ++layer) {
        // The added 0.004 keeps the division below from being by zero on flat ground.
        const float steepness = std::sqrt(glm::dot(slope, slope) + 0.004f);
        const glm::vec2 across = glm::vec2(-slope.y, slope.x) / steepness;
        const float depth = bite * spacing * std::min(glm::length(slope) * 1.6f, 0.8f);
        const glm::vec2 stripes = Stripes(at / spacing, across);
        height += depth * stripes.x;
        // Adding this layer's own slope turns the next, finer layer down the sides of these
        // gullies. The 2 pi over `spacing` completes the derivative that `Stripes` leaves as a
        // bare sine, so it must use the spacing before it shrinks.
        slope += across * (depth * stripes.y * glm::two_pi<float>() / spacing);
        spacing *= 0.48f;
        bite *= 0.66f;
    }
    return height;
}

/// Weights of a cubic B-spline, whose slope is continuous: shading would show the grid otherwise.
glm::vec4 SplineWeights(float t) {
    const float s = 1 - t;
    return glm::vec4(s * s * s, 3 * t * t * t - 6 * t * t + 4, 3 * s * s * s - 6 * s * s + 4, t * t * t) / 6.0f;
}

} // namespace

// Samples lie half a kilometre apart and reach 3 km past the map on each side: a side of 100 km
// gives 212 of them.
Relief::Relief(const Map& map)
    : m_Origin(map.southWest - kMargin), m_Size((map.Size() + 2 * kMargin) * kSamplesPerKilometre) {
    for (const River& river : map.rivers) {
        Points& course = m_Courses.emplace_back(Spline(river.course, 14));
        for (glm::vec2& point : course) {
            point += 0.3f * Wobble(point * 0.55f);
        }
    }
    for (int row = 0; row < m_Size.y; ++row) {
        for (int column = 0; column < m_Size.x; ++column) {
            const glm::vec2 at = m_Origin + glm::vec2(column, row) / kSamplesPerKilometre;
            const glm::vec2 warped = at + 2.2f * Wobble(at * 0.13f);
            float squares = 0;
            for (const Range& range : map.ranges) {
                const float rise = std::max(0.0f, 1 - DistanceTo(range.crest, warped) / (range.width * 1.25f));
                // The profile is 1 at the crest and flattens out at the foot: halfway down, a
                // `rise` of 0.5 gives 0.25 * 1.6 = 0.4 of the height.
                const float height = range.height * rise * rise * (2.2f - 1.2f * rise);
                // Adding squares lets overlapping ranges merge without a seam: heights of 3 and 4
                // make 5, not 7.
                squares += height * height;
            }
            const float knolls = std::max(0.0f, FractalNoise(at * 0.3f, 2) + 0.22f);
            const float hills = knolls * (0.22f + 0.4f * glm::smoothstep(-0.25f, 0.6f, Noise(at * 0.085f + 4.5f)));
            const float peaks = std::sqrt(squares) * (0.9f + 0.3f * Noise(at * 0.2f + 9.0f));
            // The land sinks towards the rivers, and towards the table's rim.
            const glm::vec2 toRim = glm::min(at - map.southWest, map.northEast - at);
            const glm::vec2 inland = glm::smoothstep(glm::vec2(0.2f), glm::vec2(2.5f + 3 * peaks), toRim);
            float clear = inland.x * inland.y;
            for (const River& river : map.rivers) {
                const float valley = 2.2f + 1.6f * river.width.y;
                // Below 0.45 the result is 0, which flattens the river's bed. Higher ranges widen
                // the valley through `squares`, so that its sides do not turn into cliffs.
                clear = std::min(clear, glm::smoothstep(0.45f, valley + squares, DistanceTo(river.course, at)));
            }
            m_Outline.push_back(kExaggeration * clear * std::sqrt(peaks * peaks + hills * hills));
        }
    }
}

float Relief::Outline(glm::vec2 at) const {
    // The spline reads from one sample before `corner` to two after it, so the clamp keeps all
    // sixteen on the grid: with 100 columns, `corner.x` is at most 97 and the last one read is 99.
    // Points beyond take the value at the edge.
    const glm::vec2 cell = glm::clamp((at - m_Origin) * kSamplesPerKilometre, glm::vec2(1), glm::vec2(m_Size - 3));
    const glm::ivec2 corner(cell);
    const glm::vec4 across = SplineWeights(cell.x - static_cast<float>(corner.x));
    const glm::vec4 up = SplineWeights(cell.y - static_cast<float>(corner.y));
    float sum = 0;
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) {
            sum += up[row] * across[column] * m_Outline[(corner.y + row - 1) * m_Size.x + corner.x + column - 1];
        }
    }
    return sum;
}

float Relief::Height(glm::vec2 at) const {
    constexpr float kStep = 0.25f;
    const float here = Outline(at);
    const glm::vec2 slope =
        (glm::vec2(Outline(at + glm::vec2(kStep, 0)), Outline(at + glm::vec2(0, kStep))) - here) / kStep;
    // The last factor is 0 where the outline is 0, so gullies leave river beds and the rim flat.
    // At an outline of 0.2 it is already 1, and the other factor still holds the gullies to about
    // a fifth.
    return std::max(0.0f, here + Gullies(at, slope) * glm::smoothstep(-0.15f, 1.1f, here) *
                                     glm::smoothstep(0.0f, 0.2f, here));
}

// Takes 25 equal samples up to 2.6 km away along each axis. `lift` is added to their mean, so on a
// sharp crest the result can lie below `Height`.
glm::vec3 Relief::Smoothed(glm::vec2 at, float lift) const {
    float sum = 0;
    for (int row = -2; row <= 2; ++row) {
        for (int column = -2; column <= 2; ++column) {
            sum += Outline(at + 1.3f * glm::vec2(column, row));
        }
    }
    return {at.x, sum / 25 + lift, at.y};
}

} // namespace Content::SandTable

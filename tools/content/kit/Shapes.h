#pragma once

#include "tools/content/kit/Mesh.h"

namespace Content {

/// A sheet of `columns` by `rows` quads. `vertexAt` is given a column from 0 to `columns` and a row from 0 to `rows`.
/// Seen from the front, columns run to the right and rows downwards. Quads that collapse to a line are left out.
[[nodiscard]] Mesh Grid(int columns, int rows, const std::function<Vertex(int column, int row)>& vertexAt);

/// A smooth sheet through `positionAt(uv)`, u and v from 0 to 1, facing as a Grid does.
[[nodiscard]] Mesh Surface(int columns, int rows, const std::function<glm::vec3(glm::vec2 uv)>& positionAt);

/// Ground between two corners (x, z), smooth; a picture lies on it as on a map with +z to the north.
[[nodiscard]] Mesh HeightField(glm::vec2 low, glm::vec2 high, glm::ivec2 cells,
                               const std::function<float(glm::vec2 xz)>& heightAt);

/// Turns a profile of (radius, y) about the y axis. List an outer surface from the top down. A point given twice makes
/// a sharp edge. Angles run from +x towards +z; u follows the angle and v the length of the profile.
[[nodiscard]] Mesh Lathe(const std::vector<glm::vec2>& profile, int sides = 24, float fromDegrees = 0,
                         float toDegrees = 360);

/// An outline in (x, y), convex or not and running either way, made `depth` thick about z = 0.
[[nodiscard]] Mesh Extrude(std::vector<glm::vec2> outline, float depth);

/// A round tube with closed ends. `radii` are spread evenly along the path: one for a rod, two for a taper.
[[nodiscard]] Mesh Tube(const std::vector<glm::vec3>& path, const std::vector<float>& radii, int sides = 8);

/// These are centred on the origin.
[[nodiscard]] Mesh Box(glm::vec3 size);
[[nodiscard]] Mesh RoundedBox(glm::vec3 size, float radius);
[[nodiscard]] Mesh Sphere(float radius, int sides = 16);
[[nodiscard]] Mesh Torus(float radius, float tubeRadius, int sides = 24, int tubeSides = 8); ///< Lying flat.
[[nodiscard]] Mesh Quad(glm::vec2 size); ///< Upright, facing -z: towards a camera that looks along z.

/// These stand on y = 0.
[[nodiscard]] Mesh Cylinder(float radius, float height, int sides = 16);
[[nodiscard]] Mesh Cone(float radius, float height, int sides = 16);

/// A smooth curve through `points` (glm::vec2 or glm::vec3), with `steps` pieces between each two.
template <typename Point>
[[nodiscard]] std::vector<Point> Spline(const std::vector<Point>& points, int steps) {
    const int last = static_cast<int>(points.size()) - 1;
    std::vector<Point> curve;
    for (int i = 0; i < last; ++i) {
        const Point b = points[i];
        const Point c = points[i + 1];
        const Point a = i > 0 ? points[i - 1] : 2.0f * b - c;
        const Point d = i + 1 < last ? points[i + 2] : 2.0f * c - b;
        for (int step = 0; step < steps; ++step) {
            const float t = static_cast<float>(step) / static_cast<float>(steps);
            curve.push_back(b + 0.5f * t *
                                    (c - a + t * (2.0f * a - 5.0f * b + 4.0f * c - d + t * (3.0f * (b - c) + d - a))));
        }
    }
    if (last >= 0) {
        curve.push_back(points.back());
    }
    return curve;
}

} // namespace Content

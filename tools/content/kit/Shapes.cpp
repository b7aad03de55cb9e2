/*
 * Builds meshes from a few general forms: a sheet of quads, a turned profile, an extruded outline
 * and a tube. Grid does the stitching for Surface, Lathe, Tube and RoundedBox, and the simpler
 * solids are short calls on these. A vertex holds one normal, so a sharp edge needs its vertices
 * twice. Grid drops triangles whose corners coincide exactly, so a form that closes to a point has
 * to hit that point exactly.
 */
#include "tools/content/kit/Shapes.h"

#include "base/Error.h"

#include <algorithm>
#include <numbers>
#include <numeric>

namespace Content {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

float Fraction(std::size_t part, std::size_t whole) {
    return static_cast<float>(part) / static_cast<float>(whole);
}

/// Positive if a, b, c turn anticlockwise.
float Turn(glm::vec2 a, glm::vec2 b, glm::vec2 c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

/// Cuts ears off a clockwise outline until none is left.
std::vector<std::uint32_t> Triangulate(const std::vector<glm::vec2>& outline) {
    std::vector<std::uint32_t> left(outline.size());
    std::iota(left.begin(), left.end(), 0);
    std::vector<std::uint32_t> triangles;
    // Moving on after a cut, instead of staying at the same corner, spreads the ears around the
    // outline. Fewer than three points give no triangles.
    for (std::size_t i = 0, misses = 0; left.size() > 2; i = (i + 1) % left.size()) {
        const std::uint32_t before = left[(i + left.size() - 1) % left.size()];
        const std::uint32_t after = left[(i + 1) % left.size()];
        const glm::vec2 a = outline[before];
        const glm::vec2 b = outline[left[i]];
        const glm::vec2 c = outline[after];
        const auto inside = [&](std::uint32_t other) {
            const glm::vec2 p = outline[other];
            // A point on an edge of the triangle counts as inside and blocks the ear, but one in
            // the same place as a corner does not, so repeated points do no harm here.
            return p != a && p != b && p != c && Turn(a, b, p) <= 0 && Turn(b, c, p) <= 0 && Turn(c, a, p) <= 0;
        };
        // A corner that is almost straight is cut at once, as it turns neither way and would
        // otherwise hold up the search.
        if (std::abs(Turn(a, b, c)) < 1e-10f || (Turn(a, b, c) < 0 && std::ranges::none_of(left, inside))) {
            triangles.insert(triangles.end(), {before, left[i], after});
            left.erase(left.begin() + static_cast<std::ptrdiff_t>(i));
            misses = 0;
        } else if (++misses > left.size()) {
            // More corners in a row have failed than are left, so another round would find no ear
            // either.
            throw Base::Error("An extruded outline crosses itself");
        }
    }
    return triangles;
}

} // namespace

Mesh Grid(int columns, int rows, const std::function<Vertex(int, int)>& vertexAt) {
    if (columns < 1 || rows < 1) {
        throw Base::Error("A shape needs at least two points each way");
    }
    Mesh mesh;
    for (int row = 0; row <= rows; ++row) {
        for (int column = 0; column <= columns; ++column) {
            mesh.vertices.push_back(vertexAt(column, row));
        }
    }
    // Compares positions, not indices, because a pole is a row of separate vertices in one place.
    // A quad that touches a pole loses one triangle and keeps the other.
    const auto addTriangle = [&](std::uint32_t a, std::uint32_t b, std::uint32_t c) {
        const auto same = [&](auto i, auto j) { return mesh.vertices[i].position == mesh.vertices[j].position; };
        if (!same(a, b) && !same(b, c) && !same(c, a)) {
            mesh.indices.insert(mesh.indices.end(), {a, b, c});
        }
    };
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            // With 3 columns a row has 4 vertices, so the quad at row 1, column 2 starts at vertex
            // 6, and the vertex below is 10.
            const std::uint32_t top = row * (columns + 1) + column;
            const std::uint32_t bottom = top + columns + 1;
            addTriangle(top, top + 1, bottom + 1);
            addTriangle(top, bottom + 1, bottom);
        }
    }
    return mesh;
}

Mesh Surface(int columns, int rows, const std::function<glm::vec3(glm::vec2)>& positionAt) {
    Mesh mesh = Grid(columns, rows, [&](int column, int row) {
        const glm::vec2 uv(Fraction(column, columns), Fraction(row, rows));
        return Vertex{.position = positionAt(uv), .uv = uv};
    });
    return mesh.SmoothNormals();
}

Mesh HeightField(glm::vec2 low, glm::vec2 high, glm::ivec2 cells, const std::function<float(glm::vec2)>& heightAt) {
    return Surface(cells.x, cells.y, [&](glm::vec2 uv) {
        // Row 0 is the top of the picture and goes to the high z: for z from 0 to 10, v = 0 gives
        // 10.
        const glm::vec2 at = glm::mix(low, high, glm::vec2(uv.x, 1 - uv.y));
        return glm::vec3(at.x, heightAt(at), at.y);
    });
}

Mesh Lathe(const std::vector<glm::vec2>& profile, int sides, float fromDegrees, float toDegrees) {
    std::vector<float> lengths{0};
    std::vector<glm::vec2> normals(profile.size(), glm::vec2(0));
    for (std::size_t i = 1; i < profile.size(); ++i) {
        const glm::vec2 step = profile[i] - profile[i - 1];
        lengths.push_back(lengths.back() + glm::length(step));
        // A repeated point adds no normal, so its two copies keep the slope of one side each and
        // the edge stays sharp. Elsewhere a point sums the normals of both its neighbours. A step
        // straight down, (0, -1), gives (1, 0), away from the axis.
        if (step != glm::vec2(0)) {
            const glm::vec2 normal = glm::normalize(glm::vec2(-step.y, step.x));
            normals[i - 1] += normal;
            normals[i] += normal;
        }
    }
    return Grid(sides, static_cast<int>(profile.size()) - 1, [&](int side, int row) {
        const float angle = glm::radians(glm::mix(fromDegrees, toDegrees, Fraction(side, sides)));
        const auto turned = [&](glm::vec2 p) { return glm::vec3(p.x * std::cos(angle), p.y, p.x * std::sin(angle)); };
        const glm::vec2 normal = normals[row] == glm::vec2(0) ? glm::vec2(0, 1) : glm::normalize(normals[row]);
        return Vertex{turned(profile[row]), turned(normal), {Fraction(side, sides), lengths[row] / lengths.back()}};
    });
}

Mesh Extrude(std::vector<glm::vec2> outline, float depth) {
    // The turns of a fan from the first point add up to twice the signed area, also for an outline
    // that is not convex. Positive means anticlockwise, and Triangulate needs clockwise.
    float area = 0;
    for (std::size_t i = 2; i < outline.size(); ++i) {
        area += Turn(outline[0], outline[i - 1], outline[i]);
    }
    if (area > 0) {
        std::ranges::reverse(outline);
    }
    const float z = depth / 2;
    // This has to follow the reversal, so that the indices match the order in which the loop adds
    // the vertices.
    Mesh front{.indices = Triangulate(outline)};
    Mesh mesh;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const glm::vec2 a = outline[i];
        const glm::vec2 b = outline[(i + 1) % outline.size()];
        front.vertices.push_back({{a, -z}, {0, 0, -1}, {a.x, -a.y}});
        mesh.AddFace({{a, -z}, {a, z}, {b, z}, {b, -z}});
    }
    mesh.Add(front);
    return mesh.Add(front.Scale({1, 1, -1}));
}

Mesh Tube(const std::vector<glm::vec3>& path, const std::vector<float>& radii, int sides) {
    if (path.size() < 2 || radii.empty()) {
        throw Base::Error("A tube needs two points and a radius");
    }
    // Each ring's axes are the last ring's, turned as little as possible, so the tube never twists.
    const std::size_t last = path.size() - 1;
    std::vector<std::vector<glm::vec3>> rings;
    glm::vec3 across(0);
    for (std::size_t i = 0; i <= last; ++i) {
        const glm::vec3 along = glm::normalize(path[std::min(i + 1, last)] - path[i > 0 ? i - 1 : 0]);
        across -= along * glm::dot(across, along);
        // True for the first ring, where across is still zero, and after a bend that leaves across
        // pointing along the path. The helper axis changes for a steep path because the cross
        // product of parallel vectors vanishes.
        if (glm::length(across) < 1e-3f) {
            across = glm::cross(along, std::abs(along.y) < 0.9f ? glm::vec3(0, 1, 0) : glm::vec3(0, 0, 1));
        }
        across = glm::normalize(across);
        // With 5 path points and 2 radii, the second point gets place 0.25, a quarter of the way
        // to the second radius. At the end of the path, below is already the last radius, hence
        // the clamped index.
        const float place = Fraction(i, last) * static_cast<float>(radii.size() - 1);
        const auto below = static_cast<std::size_t>(place);
        const float radius = glm::mix(radii[below], radii[std::min(below + 1, radii.size() - 1)], glm::fract(place));
        auto& ring = rings.emplace_back();
        for (int side = 0; side < sides; ++side) {
            const float angle = 2 * kPi * Fraction(side, sides);
            ring.push_back(path[i] + radius * (across * std::cos(angle) + glm::cross(along, across) * std::sin(angle)));
        }
    }
    Mesh mesh = Grid(sides, static_cast<int>(last), [&](int side, int row) {
        // The extra column reuses side 0, which closes the tube without a gap while u still
        // reaches 1.
        const glm::vec3 position = rings[row][side % sides];
        const glm::vec3 out = position - path[row];
        return Vertex{
            position, out == glm::vec3(0) ? across : glm::normalize(out), {Fraction(side, sides), Fraction(row, last)}};
    });
    // The first cap must face the opposite way to the last. Reverse it after Grid has read the
    // rings, or the walls would be twisted.
    std::ranges::reverse(rings.front());
    return mesh.AddFace(rings.front()).AddFace(rings.back());
}

namespace {

/// The six sides of the cube from -1 to 1, each made from the one that faces -z.
Mesh SixSides(const Mesh& front) {
    Mesh cube;
    for (const glm::vec3 turn : {glm::vec3(0), {0, 90, 0}, {0, 180, 0}, {0, 270, 0}, {90, 0, 0}, {-90, 0, 0}}) {
        cube.Add(Mesh(front).Rotate(turn));
    }
    return cube;
}

} // namespace

Mesh Box(glm::vec3 size) {
    return SixSides(Quad({2, 2}).Move({0, 0, -1})).Edit([&](Vertex& vertex) {
        // Turning leaves small errors in coordinates that should be -1, 0 or 1, and rounding
        // clears them before the size is applied.
        vertex.position = glm::round(vertex.position) * size / 2.0f;
        vertex.normal = glm::round(vertex.normal);
    });
}

Mesh RoundedBox(glm::vec3 size, float radius) {
    // A cube blown out to a sphere, whose eight corners are then moved apart.
    const std::vector<float> steps{-1, -1e-3f, 1e-3f, 1};
    const Mesh front = Grid(3, 3, [&](int column, int row) {
        // Whole-number division gives 0, 0, 1, 1, so the picture spans the flat middle of the
        // side.
        return Vertex{.position = {steps[column], -steps[row], -1}, .uv = {column / 2, row / 2}};
    });
    return SixSides(front).Edit([&](Vertex& vertex) {
        vertex.normal = glm::normalize(glm::round(vertex.position));
        vertex.position = glm::sign(vertex.position) * (size / 2.0f - radius) + vertex.normal * radius;
    });
}

Mesh Sphere(float radius, int sides) {
    const int rows = std::max(sides / 2, 2);
    std::vector<glm::vec2> profile;
    for (int row = 0; row <= rows; ++row) {
        const float angle = kPi * Fraction(row, rows);
        // The sine of pi is not quite 0 in floats, so the last radius is set to 0 outright and the
        // pole closes exactly.
        profile.emplace_back(row == rows ? 0 : radius * std::sin(angle), radius * std::cos(angle));
    }
    return Lathe(profile, sides).Edit([](Vertex& vertex) { vertex.normal = glm::normalize(vertex.position); });
}

Mesh Torus(float radius, float tubeRadius, int sides, int tubeSides) {
    return Surface(sides, tubeSides, [&](glm::vec2 uv) {
        // Taking the fraction sends 1 back to 0, so both ends of the sheet meet at exactly the
        // same positions.
        const glm::vec2 angle = 2 * kPi * glm::fract(uv);
        const float reach = radius + tubeRadius * std::sin(angle.y);
        return glm::vec3(reach * std::cos(angle.x), tubeRadius * std::cos(angle.y), reach * std::sin(angle.x));
    });
}

Mesh Quad(glm::vec2 size) {
    const glm::vec2 half = size / 2.0f;
    return Mesh().AddFace({{-half.x, half.y, 0}, {half, 0}, {half.x, -half.y, 0}, {-half, 0}});
}

Mesh Cylinder(float radius, float height, int sides) {
    return Lathe({{0, height}, {radius, height}, {radius, height}, {radius, 0}, {radius, 0}, {0, 0}}, sides);
}

Mesh Cone(float radius, float height, int sides) {
    return Lathe({{0, height}, {radius, 0}, {radius, 0}, {0, 0}}, sides);
}

} // namespace Content

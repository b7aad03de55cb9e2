/*
 * Builds the basic shapes, checks mesh data for consistency and derives normals and tangents. The
 * shapes are put together from AddGrid, which turns a function of u and v into vertices and
 * clockwise triangles; squares and discs are thin layers over it. The two Compute methods add up a
 * contribution from each triangle at its corners and normalise at the end. They index without
 * checks, so Validate belongs before them, and tangents need the normals to be there.
 */
#include "engine/render/MeshData.h"

#include "base/Error.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Engine {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr int kSegments = 48;

struct SurfacePoint {
    glm::vec3 position;
    glm::vec3 normal;
};

/// Adds the surface that `at` gives for u and v from 0 to 1. Seen from its front, u runs right and v up.
template <class Function>
void AddGrid(MeshData& mesh, std::uint32_t columns, std::uint32_t rows, Function at) {
    // There is one more vertex than cells in each direction, so a surface that closes on itself
    // has two vertices at the seam, with u of 0 and 1.
    for (std::uint32_t row = 0; row <= rows; ++row) {
        for (std::uint32_t column = 0; column <= columns; ++column) {
            const glm::vec2 uv = glm::vec2(column, row) / glm::vec2(columns, rows);
            const SurfacePoint point = at(uv);
            const auto here = static_cast<std::uint32_t>(mesh.positions.size());
            mesh.positions.push_back(point.position);
            mesh.normals.push_back(point.normal);
            mesh.uvs.push_back(uv);
            // The last row and column only close the cells before them. In a 1 by 1 grid, vertex 0
            // has 2 above it, giving triangles 0, 2, 3 and 0, 3, 1.
            if (row < rows && column < columns) {
                const std::uint32_t above = here + columns + 1;
                mesh.indices.insert(mesh.indices.end(), {here, above, above + 1, here, above + 1, here + 1});
            }
        }
    }
}

void AddSquare(MeshData& mesh, glm::vec3 normal, float fromCentre) {
    // `up` must not be parallel to the normal, or the cross product would vanish. For the quad's
    // normal (0, 0, -1) it is +y, and `right` comes out as +x.
    const glm::vec3 up = normal.y == 0 ? glm::vec3(0, 1, 0) : glm::vec3(0, 0, 1);
    const glm::vec3 right = glm::cross(normal, up);
    AddGrid(mesh, 1, 1, [&](glm::vec2 uv) {
        return SurfacePoint{normal * fromCentre + right * (uv.x - 0.5F) + up * (uv.y - 0.5F), normal};
    });
}

glm::vec3 Round(float u) {
    // A unit circle about y: u of 0 is +z, 0.25 is -x and 0.5 is -z.
    return {-std::sin(2 * kPi * u), 0, std::cos(2 * kPi * u)};
}

/// `facing` is 1 for up and -1 for down.
void AddDisc(MeshData& mesh, float facing, float fromCentre) {
    const std::size_t first = mesh.positions.size();
    const glm::vec3 normal(0, facing, 0);
    // The grid is bent into a ring whose v runs from the rim, radius 0.5, to the centre.
    // Multiplying u by `facing` reverses the direction round the circle, which keeps the triangles
    // clockwise when seen from below.
    AddGrid(mesh, kSegments, 1, [&](glm::vec2 uv) {
        return SurfacePoint{normal * fromCentre + Round(uv.x * facing) * (0.5F - 0.5F * uv.y), normal};
    });
    // Replaces the grid's uvs by a flat projection, starting at `first` so that surfaces added
    // earlier keep theirs. At x = 0.5, u is 1 facing up and 0 facing down.
    for (std::size_t vertex = first; vertex < mesh.positions.size(); ++vertex) {
        mesh.uvs[vertex] = {mesh.positions[vertex].x * facing + 0.5F, mesh.positions[vertex].z + 0.5F};
    }
}

void Require(bool holds, const char* otherwise) {
    if (!holds) {
        throw Base::Error(otherwise);
    }
}

glm::vec3 UnitOr(glm::vec3 vector, glm::vec3 fallback) {
    const float length = glm::length(vector);
    // The fallback also catches infinite and NaN lengths; a NaN fails the first comparison.
    return length > 1e-18F && std::isfinite(length) ? vector / length : fallback;
}

} // namespace

MeshData MeshData::Of(Shape shape) {
    MeshData mesh;
    switch (shape) {
    case Shape::None:
        break;
    case Shape::Quad:
        AddSquare(mesh, {0, 0, -1}, 0);
        break;
    case Shape::Plane:
        AddSquare(mesh, {0, 1, 0}, 0);
        break;
    case Shape::Disc:
        AddDisc(mesh, 1, 0);
        break;
    case Shape::Cube:
        for (int face = 0; face < 6; ++face) {
            glm::vec3 normal(0);
            // Faces come in pairs to an axis, the even one positive: face 3 has axis 1 and normal
            // (0, -1, 0).
            normal[face / 2] = face % 2 == 0 ? 1 : -1;
            AddSquare(mesh, normal, 0.5F);
        }
        break;
    case Shape::Sphere:
        AddGrid(mesh, kSegments, kSegments / 2, [](glm::vec2 uv) {
            // v climbs from the bottom pole, (0, -1, 0) at 0, through the equator at 0.5 to the
            // top pole at 1.
            const glm::vec3 normal = Round(uv.x) * std::sin(kPi * uv.y) - glm::vec3(0, std::cos(kPi * uv.y), 0);
            return SurfacePoint{normal * 0.5F, normal};
        });
        break;
    case Shape::Cylinder:
        AddGrid(mesh, kSegments, 1, [](glm::vec2 uv) {
            return SurfacePoint{Round(uv.x) * 0.5F + glm::vec3(0, uv.y - 0.5F, 0), Round(uv.x)};
        });
        // The caps have rim vertices of their own, so their normals stay apart from the side's and
        // the edge looks sharp.
        AddDisc(mesh, 1, 0.5F);
        AddDisc(mesh, -1, 0.5F);
        break;
    }
    return mesh;
}

void MeshData::Validate() const {
    const std::size_t count = positions.size();
    const auto fits = [&](const auto& list) { return list.empty() || list.size() == count; };
    Require(fits(normals) && fits(tangents) && fits(uvs) && fits(colors) && fits(joints) &&
                joints.size() == jointWeights.size(),
            "the attributes of the mesh differ in length");
    // An infinity or NaN in any coordinate carries into the sum, so one test covers all three.
    Require(std::ranges::all_of(positions, [](glm::vec3 at) { return std::isfinite(at.x + at.y + at.z); }),
            "a position is not a number");
    Require(indices.size() % 3 == 0, "the indices do not make whole triangles");
    Require(std::ranges::all_of(indices, [&](std::uint32_t index) { return index < count; }),
            "an index names a vertex that is not there");
    for (const SubMesh& part : subMeshes) {
        // Widened before adding: with a 64-bit size_t, a first index of 4294967295 and a count of
        // 2 cannot wrap round to 1.
        Require(std::size_t{part.firstIndex} + part.indexCount <= indices.size(), "a sub-mesh runs past the indices");
    }
    for (const MorphTarget& target : morphTargets) {
        Require(target.positions.size() == count && fits(target.normals), "a morph target has the wrong length");
    }
    for (const glm::u16vec4 joint : joints) {
        // All four joints are checked, even those with a weight of zero, because skinning looks up
        // each of them.
        Require(std::max({joint.x, joint.y, joint.z, joint.w}) < bindPoses.size(),
                "a vertex names a joint that is not there");
    }
}

void MeshData::ComputeNormals() {
    normals.assign(positions.size(), glm::vec3(0));
    for (std::size_t first = 0; first < indices.size(); first += 3) {
        const std::uint32_t* corner = &indices[first];
        // The cross product is as long as twice the triangle's area, so large triangles weigh more
        // in the normals of shared vertices. Vertices without any area point up.
        const glm::vec3 area =
            glm::cross(positions[corner[1]] - positions[corner[0]], positions[corner[2]] - positions[corner[0]]);
        for (int index = 0; index < 3; ++index) {
            normals[corner[index]] += area;
        }
    }
    for (glm::vec3& normal : normals) {
        normal = UnitOr(normal, {0, 1, 0});
    }
}

void MeshData::ComputeTangents() {
    std::vector<glm::vec3> alongU(positions.size(), glm::vec3(0));
    std::vector<glm::vec3> alongV(positions.size(), glm::vec3(0));
    for (std::size_t first = 0; first < indices.size(); first += 3) {
        const std::uint32_t* corner = &indices[first];
        const glm::vec3 edge1 = positions[corner[1]] - positions[corner[0]];
        const glm::vec3 edge2 = positions[corner[2]] - positions[corner[0]];
        const glm::vec2 step1 = uvs[corner[1]] - uvs[corner[0]];
        const glm::vec2 step2 = uvs[corner[2]] - uvs[corner[0]];
        // Only the sign of the determinant matters, as lengths are normalised later. With edges
        // (0, 1, 0) and (1, 1, 0) and uv steps (0, 1) and (1, 1) it is -1; the sum (-1, 0, 0) is
        // turned into (1, 0, 0), which is the way u grows.
        const float side = step1.x * step2.y - step2.x * step1.y < 0 ? -1.0F : 1.0F;
        for (int index = 0; index < 3; ++index) {
            alongU[corner[index]] += (edge1 * step2.y - edge2 * step1.y) * side;
            alongV[corner[index]] += (edge2 * step1.x - edge1 * step2.x) * side;
        }
    }
    tangents.resize(positions.size());
    for (std::size_t vertex = 0; vertex < positions.size(); ++vertex) {
        const glm::vec3 normal = normals[vertex];
        // Removing the part along the normal makes the tangent perpendicular to it. The fallback
        // serves vertices whose uvs give no direction.
        const glm::vec3 tangent = UnitOr(alongU[vertex] - normal * glm::dot(normal, alongU[vertex]), {1, 0, 0});
        // w records which way v runs. On the quad, cross(normal, tangent) is (0, -1, 0) while v
        // goes up, so w is -1.
        tangents[vertex] = {tangent, glm::dot(glm::cross(normal, tangent), alongV[vertex]) < 0 ? -1 : 1};
    }
}

} // namespace Engine

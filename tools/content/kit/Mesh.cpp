/*
 * Builds and reshapes indexed triangle meshes in memory. The changing members work on the vertex,
 * index and morph lists in place and return the mesh. Morph lists run parallel to the vertices and
 * hold offsets, so code that adds or transforms vertices must keep them in step. FlatNormals and
 * SmoothNormals rebuild the vertex list through SetCornerNormals, so they have to come before
 * AddMorph.
 */
#include "tools/content/kit/Mesh.h"

#include "base/Error.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <array>
#include <map>

namespace Content {
namespace {

// The length test keeps a zero vector, such as the normal of a triangle without area, from being
// divided into NaN. A NaN length fails the comparison too and gives the fallback.
glm::vec3 DirectionOr(glm::vec3 vector, glm::vec3 fallback) {
    const float length = glm::length(vector);
    return length > 1e-20f ? vector / length : fallback;
}

/// As long as twice the triangle's area.
glm::vec3 FaceNormal(const Mesh& mesh, std::size_t corner) {
    // Steps back to the first corner of the triangle: corner 7 gives 6, so indices 6, 7 and 8 are
    // read.
    const auto at = [&](std::size_t i) { return mesh.vertices[mesh.indices[corner - corner % 3 + i]].position; };
    return glm::cross(at(1) - at(0), at(2) - at(0));
}

// Turning a, b, c into a, c, b negates the cross product that decides which way a triangle faces.
// The index count must be a multiple of three.
void ReverseWinding(Mesh& mesh) {
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
        std::swap(mesh.indices[i + 1], mesh.indices[i + 2]);
    }
}

/// Gives each corner the normal asked for, splitting a vertex whose corners disagree.
void SetCornerNormals(Mesh& mesh, const std::function<glm::vec3(std::size_t corner)>& normalAt) {
    // The rebuilt mesh has new vertex numbers and no morphs, so existing offsets would be lost.
    if (!mesh.morphs.empty()) {
        throw Base::Error("Normals must be made before the morph '" + mesh.morphs.front().name + "' is added");
    }
    Mesh result;
    // For each old vertex, the new vertices made from it so far.
    std::vector<std::vector<std::uint32_t>> copies(mesh.vertices.size());
    for (std::size_t corner = 0; corner < mesh.indices.size(); ++corner) {
        Vertex vertex = mesh.vertices[mesh.indices[corner]];
        vertex.normal = DirectionOr(normalAt(corner), vertex.normal);
        auto& known = copies[mesh.indices[corner]];
        // A dot product of 0.99999 is about a quarter of a degree, so normals that differ only by
        // rounding still share a vertex.
        auto same = std::ranges::find_if(
            known, [&](std::uint32_t i) { return glm::dot(result.vertices[i].normal, vertex.normal) > 0.99999f; });
        if (same == known.end()) {
            // The insertion may move the list, so the iterator is renewed; it then points at the
            // right entry on both paths.
            same = known.insert(same, static_cast<std::uint32_t>(result.vertices.size()));
            result.vertices.push_back(vertex);
        }
        result.indices.push_back(*same);
    }
    // Assigned only after the last corner, because the callbacks read this same mesh while the
    // loop runs. Vertices that no index uses drop out here.
    mesh = std::move(result);
}

} // namespace

Mesh& Mesh::AddFace(const std::vector<glm::vec3>& corners, glm::vec4 colour) {
    Mesh face;
    glm::vec3 normal(0);
    // A fan around corner 0: five corners give 0-1-2, 0-2-3 and 0-3-4. The cross products are
    // summed, so larger triangles count for more in the shared normal.
    for (std::uint32_t i = 2; i < corners.size(); ++i) {
        face.indices.insert(face.indices.end(), {0, i - 1, i});
        normal += glm::cross(corners[i - 1] - corners[0], corners[i] - corners[0]);
    }
    constexpr std::array<glm::vec2, 4> kCornerUvs{{{0, 0}, {1, 0}, {1, 1}, {0, 1}}};
    for (std::size_t i = 0; i < corners.size(); ++i) {
        face.vertices.push_back({corners[i], DirectionOr(normal, {0, 1, 0}), kCornerUvs[i % 4], colour});
    }
    return Add(face);
}

Mesh& Mesh::Add(const Mesh& other) {
    // Inserting a vector's own range into itself is not allowed, and the index loop would run over
    // a growing list, so a copy is added instead.
    if (&other == this) {
        return Add(Mesh(other));
    }
    const auto first = static_cast<std::uint32_t>(vertices.size());
    vertices.insert(vertices.end(), other.vertices.begin(), other.vertices.end());
    for (const std::uint32_t index : other.indices) {
        indices.push_back(first + index);
    }
    for (const Morph& added : other.morphs) {
        auto own = std::ranges::find(morphs, added.name, &Morph::name);
        if (own == morphs.end()) {
            // Zeros for the vertices already here, so that the added offsets start at index
            // `first`, next to their own vertices.
            own = morphs.insert(own, {added.name, std::vector(first, glm::vec3(0)), std::vector(first, glm::vec3(0))});
        }
        own->positions.insert(own->positions.end(), added.positions.begin(), added.positions.end());
        own->normals.insert(own->normals.end(), added.normals.begin(), added.normals.end());
    }
    // Fills up morphs that the other mesh lacks: with 4 vertices here and 3 added, such a morph
    // grows from 4 offsets to 7, the last three zero.
    for (Morph& morph : morphs) {
        morph.positions.resize(vertices.size(), glm::vec3(0));
        morph.normals.resize(vertices.size(), glm::vec3(0));
    }
    return *this;
}

Mesh& Mesh::Transform(const glm::mat4& matrix) {
    const glm::mat3 linear(matrix);
    // The inverse transpose keeps normals perpendicular to their surfaces when the scale differs
    // between axes.
    const glm::mat3 forNormals = glm::transpose(glm::inverse(linear));
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        Vertex& vertex = vertices[i];
        const glm::vec3 normal = DirectionOr(forNormals * vertex.normal, vertex.normal);
        // Position offsets take only the linear part, since a translation cancels out of a
        // difference. A normal offset is not a direction, so the full morphed normal is
        // transformed and the new base normal subtracted. This needs the old vertex.normal, which
        // is why the vertex is updated last.
        for (Morph& morph : morphs) {
            morph.positions[i] = linear * morph.positions[i];
            morph.normals[i] = DirectionOr(forNormals * (vertex.normal + morph.normals[i]), normal) - normal;
        }
        vertex.position = matrix * glm::vec4(vertex.position, 1);
        vertex.normal = normal;
    }
    // A negative determinant means mirroring, which would leave the triangles facing inwards.
    if (glm::determinant(linear) < 0) {
        ReverseWinding(*this);
    }
    return *this;
}

// Normals and morph offsets do not depend on where the mesh stands, so only positions change.
Mesh& Mesh::Move(glm::vec3 offset) {
    return Edit([&](Vertex& vertex) { vertex.position += offset; });
}

Mesh& Mesh::Rotate(glm::vec3 eulerDegrees) {
    return Transform(Placement(glm::vec3(0), eulerDegrees));
}

Mesh& Mesh::Scale(glm::vec3 factors) {
    return Transform(Placement(glm::vec3(0), glm::vec3(0), factors));
}

Mesh& Mesh::Edit(const std::function<void(Vertex&)>& edit) {
    std::ranges::for_each(vertices, edit);
    return *this;
}

Mesh& Mesh::Paint(glm::vec4 colour) {
    return Edit([&](Vertex& vertex) { vertex.colour = colour; });
}

Mesh& Mesh::Flip() {
    ReverseWinding(*this);
    // The offsets are negated along with the base normals, so that their sum is exactly reversed
    // as well.
    for (Morph& morph : morphs) {
        std::ranges::for_each(morph.normals, [](glm::vec3& normal) { normal = -normal; });
    }
    return Edit([](Vertex& vertex) { vertex.normal = -vertex.normal; });
}

Mesh& Mesh::FlatNormals() {
    SetCornerNormals(*this, [&](std::size_t corner) { return FaceNormal(*this, corner); });
    return *this;
}

Mesh& Mesh::SmoothNormals(float creaseDegrees) {
    // Rounds to a grid of 1/10000 unit, so that separate vertices at nearly the same place share a
    // key: 0.50001 and 0.5 both give 5000.
    const auto placeOf = [&](std::size_t corner) {
        const glm::vec3 cell = glm::round(vertices[indices[corner]].position * 1e4f);
        return std::array{cell.x, cell.y, cell.z};
    };
    std::map<std::array<float, 3>, std::vector<glm::vec3>> facesAt;
    for (std::size_t corner = 0; corner < indices.size(); ++corner) {
        facesAt[placeOf(corner)].push_back(FaceNormal(*this, corner));
    }
    // At 180 degrees the limit lies below any cosine, so rounding cannot exclude an opposite face.
    // At 60 degrees it is 0.5.
    const float least = creaseDegrees >= 180 ? -2 : std::cos(glm::radians(creaseDegrees));
    SetCornerNormals(*this, [&](std::size_t corner) {
        const glm::vec3 own = DirectionOr(FaceNormal(*this, corner), vertices[indices[corner]].normal);
        glm::vec3 sum(0);
        // The faces are added at their full length, which weights them by area. One without area
        // passes the test but adds next to nothing.
        for (const glm::vec3& face : facesAt[placeOf(corner)]) {
            sum += glm::dot(own, DirectionOr(face, own)) >= least ? face : glm::vec3(0);
        }
        return sum;
    });
    return *this;
}

Mesh& Mesh::AddMorph(std::string name, const Mesh& target) {
    // Only the count can be checked; vertices in another order would pass and give wrong offsets.
    if (target.vertices.size() != vertices.size()) {
        throw Base::Error("The morph '" + name + "' has " + std::to_string(target.vertices.size()) + " vertices, not " +
                          std::to_string(vertices.size()));
    }
    Morph& morph = morphs.emplace_back(Morph{std::move(name)});
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        morph.positions.push_back(target.vertices[i].position - vertices[i].position);
        morph.normals.push_back(target.vertices[i].normal - vertices[i].normal);
    }
    return *this;
}

glm::mat4 Placement(glm::vec3 position, glm::vec3 eulerDegrees, glm::vec3 scale) {
    const glm::vec3 angles = glm::radians(eulerDegrees);
    // Each call multiplies on the right, so a point meets these steps in reverse: the scale first
    // and the translation last.
    glm::mat4 matrix = glm::translate(glm::mat4(1), position);
    matrix = glm::rotate(matrix, angles.y, {0, 1, 0});
    matrix = glm::rotate(matrix, angles.x, {1, 0, 0});
    matrix = glm::rotate(matrix, angles.z, {0, 0, 1});
    return glm::scale(matrix, scale);
}

} // namespace Content

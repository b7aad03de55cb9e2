#pragma once

#include "engine/render/Bitmap.h"

#include <glm/ext/vector_uint4_sized.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include <cstdint>
#include <string>
#include <vector>

namespace Engine {

/// A run of indices that takes one material.
struct SubMesh {
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;
};

/// What is added to each vertex at a weight of 1.
struct MorphTarget {
    std::string name;
    std::vector<glm::vec3> positions;
    std::vector<glm::vec3> normals; ///< May be empty.
    float defaultWeight = 0;
};

enum class Shape { None, Quad, Plane, Disc, Cube, Sphere, Cylinder };

/// Triangles. Each list after `positions` is empty or has an entry for every vertex.
/// A triangle's front is clockwise, and its normal is cross(b - a, c - a).
struct MeshData {
    std::vector<glm::vec3> positions;
    std::vector<glm::vec3> normals;
    std::vector<glm::vec4> tangents; ///< Along +u; +v is cross(normal, tangent) * w.
    std::vector<glm::vec2> uvs;
    std::vector<Pixel> colors;
    std::vector<glm::u16vec4> joints; ///< Into `bindPoses`.
    std::vector<glm::vec4> jointWeights;

    std::vector<std::uint32_t> indices;
    std::vector<SubMesh> subMeshes; ///< Empty stands for one with every index.
    std::vector<MorphTarget> morphTargets;
    std::vector<glm::mat4> bindPoses; ///< From the mesh's space to each joint's.

    /// One unit across, centred on the origin.
    [[nodiscard]] static MeshData Of(Shape shape);

    /// Throws if the lists disagree, an index is out of range or a position is not finite.
    void Validate() const;

    /// Smooth across shared vertices.
    void ComputeNormals();

    /// Needs normals and texture coordinates.
    void ComputeTangents();
};

} // namespace Engine

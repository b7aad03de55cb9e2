#pragma once

#include <glm/glm.hpp>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace Content {

struct Vertex {
    glm::vec3 position{0};
    glm::vec3 normal{0, 1, 0};
    glm::vec2 uv{0};     ///< (0, 0) is a picture's top left corner.
    glm::vec4 colour{1}; ///< As written in a style sheet (see Rgb); made linear when the model is written.
};

/// A second shape that a mesh blends towards: what to add to each vertex.
struct Morph {
    std::string name;
    std::vector<glm::vec3> positions;
    std::vector<glm::vec3> normals;
};

/// Triangles in the engine's space: left-handed, y up, z forward. A triangle a, b, c faces cross(b - a, c - a), so its
/// corners run clockwise seen from outside. The changing members return the mesh, and so chain:
///
///     tree.Add(Cone(0.5f, 2, 6).Move({0, 1, 0}).Paint(Rgb(0x2F5D3A)).FlatNormals());
struct Mesh {
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<Morph> morphs;

    [[nodiscard]] std::size_t TriangleCount() const { return indices.size() / 3; }

    /// A flat convex polygon with vertices of its own, its corners clockwise.
    Mesh& AddFace(const std::vector<glm::vec3>& corners, glm::vec4 colour = glm::vec4(1));

    /// Merges another mesh in. Morphs are matched by name; where one mesh lacks a morph, it stays still in it.
    Mesh& Add(const Mesh& other);

    /// A mirroring matrix or scale is allowed: the faces still point outwards.
    Mesh& Transform(const glm::mat4& matrix);
    Mesh& Move(glm::vec3 offset);
    Mesh& Rotate(glm::vec3 eulerDegrees); ///< About z, then x, then y, as in a scene.
    Mesh& Scale(glm::vec3 factors);
    Mesh& Scale(float factor) { return Scale(glm::vec3(factor)); }

    /// Changes each vertex at will. After moving them, make the normals again.
    Mesh& Edit(const std::function<void(Vertex&)>& edit);
    Mesh& Paint(glm::vec4 colour);

    /// Turns it inside out.
    Mesh& Flip();

    /// Faceted: every triangle gets its own vertices.
    Mesh& FlatNormals();

    /// Averages across the faces that meet at a position, except those that differ by more than `creaseDegrees`.
    Mesh& SmoothNormals(float creaseDegrees = 180);

    /// `target` has the same vertices in the same order, elsewhere. Add morphs after the normals are final.
    Mesh& AddMorph(std::string name, const Mesh& target);
};

/// Scale, then rotation (as Mesh::Rotate), then translation.
[[nodiscard]] glm::mat4 Placement(glm::vec3 position, glm::vec3 eulerDegrees = glm::vec3(0),
                                  glm::vec3 scale = glm::vec3(1));

} // namespace Content

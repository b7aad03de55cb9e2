#pragma once

#include "tools/content/kit/Mesh.h"

namespace Content {

/// A small figure modelled as in clay: lumps and limbs that melt into each other, and hollows pressed into them.
///
///     Sculpture frog;
///     frog.Blend(0.05f).Lump({0, 0.3f, 0}, {0.25f, 0.2f, 0.4f});
///     frog.Mirror(true).Limb({{0.2f, 0.3f, 0.2f}, {0.3f, 0, 0.3f}}, 0.07f, 0.04f);
///     Mesh mesh = frog.ToMesh(0.02f);
class Sculpture {
public:
    /// These hold for the shapes added after them.
    Sculpture& Blend(float distance);    ///< How wide the fillet is where a shape meets the rest; 0 leaves a crease.
    Sculpture& Mirror(bool mirrored);    ///< Whether each shape gets a twin across x = 0.
    Sculpture& Carve(bool carving);      ///< Whether shapes take clay away.
    Sculpture& Colour(glm::vec4 colour); ///< Becomes the vertex colour.

    Sculpture& Lump(glm::vec3 centre, glm::vec3 radii, glm::vec3 eulerDegrees = glm::vec3(0));
    Sculpture& Ball(glm::vec3 centre, float radius) { return Lump(centre, glm::vec3(radius)); }
    Sculpture& Block(glm::vec3 centre, glm::vec3 size, float rounding, glm::vec3 eulerDegrees = glm::vec3(0));

    /// Straight pieces through `joints`, tapering from the first to the last.
    Sculpture& Limb(const std::vector<glm::vec3>& joints, float firstRadius, float lastRadius);

    /// Negative inside.
    [[nodiscard]] float Distance(glm::vec3 point) const;

    /// `cell` is the size of a triangle; nothing much thinner than it survives.
    [[nodiscard]] Mesh ToMesh(float cell) const;

private:
    struct Brush {
        float blend = 0;
        bool mirrored = false;
        bool carving = false;
        glm::vec4 colour{1};
    };
    struct Shape {
        std::function<float(glm::vec3)> distance;
        Brush brush;

        [[nodiscard]] float DistanceTo(glm::vec3 point) const;
    };

    Sculpture& AddShape(glm::vec3 centre, float reach, std::function<float(glm::vec3)> distance);
    [[nodiscard]] Vertex VertexNear(glm::vec3 point, float cell) const;

    Brush m_Brush;
    std::vector<Shape> m_Shapes;
    glm::vec3 m_Low{1e9f};
    glm::vec3 m_High{-1e9f};
};

} // namespace Content

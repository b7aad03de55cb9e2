/*
 * Checks the mesh kit by numbers: the volumes of its solids, the way their faces and normals
 * point, and the morphs of merged meshes.
 */
#include "tools/content/kit/Shapes.h"

#include "tools/content/kit/Sculpture.h"

#include <gtest/gtest.h>

namespace Content {
namespace {

// Only a closed mesh whose faces all point outwards has its true volume wherever it stands.
TEST(Shapes, AreClosedAndFaceOutwards) {
    // The volumes come from geometry: the concave outline covers 3 and is 2 deep, which gives 6,
    // and the mirrored ball counts twice, 2 * 4.19 = 8.38.
    const struct {
        const char* name;
        Mesh mesh;
        float volume;
    } cases[] = {
        {"box", Box({1, 2, 3}), 6},
        {"mirrored box", Box({1, 2, 3}).Scale({-1, 1, 1}).Rotate({10, 20, 30}), 6},
        {"rounded box", RoundedBox({1, 2, 3}, 0.05f), 6},
        {"sphere", Sphere(1, 48), 4.19f},
        {"cylinder", Cylinder(1, 2, 48).SmoothNormals(40), 6.28f},
        {"cone", Cone(1, 3, 48).FlatNormals(), 3.14f},
        {"torus", Torus(2, 0.5f, 48, 32), 9.87f},
        {"concave outline", Extrude({{0, 0}, {1, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}}, 2), 6},
        {"tube", Tube({{0, 0, 0}, {0, 1, 0}, {0, 2, 0}}, {1}, 48), 6.28f},
        {"sculpture", Sculpture().Mirror(true).Ball({2, 0, 0}, 1).ToMesh(0.1f), 8.38f},
    };
    for (auto [name, mesh, expected] : cases) {
        mesh.Move({3, 4, 5});
        float volume = 0;
        for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
            const Vertex& a = mesh.vertices[mesh.indices[i]];
            const glm::vec3 facing = glm::cross(mesh.vertices[mesh.indices[i + 1]].position - a.position,
                                                mesh.vertices[mesh.indices[i + 2]].position - a.position);
            // Adds the signed volume of the tetrahedron between this triangle and the origin.
            // Faces that look away from the origin add and those that look towards it subtract,
            // which leaves the volume enclosed.
            volume += glm::dot(a.position, facing) / 6;
            ASSERT_GE(glm::dot(facing, a.normal), -1e-4f) << name;
        }
        EXPECT_NEAR(volume, expected, expected * 0.02f) << name;
    }
}

TEST(Shapes, MorphsSurviveMergingAndPlacing) {
    Mesh moving = Quad({1, 1});
    moving.AddMorph("lift", Mesh(moving).Move({0, 1, 0}));
    const Mesh all = Quad({1, 1}).Add(moving).Add(Quad({1, 1})).Scale(2);
    ASSERT_EQ(all.morphs.at(0).positions.size(), 12U);
    for (std::size_t i = 0; i < 12; ++i) {
        // Vertices 4 to 7 are the middle quad's: its lift of 1 is doubled by the scaling to 2,
        // while the quads without the morph have 0.
        EXPECT_EQ(all.morphs[0].positions[i].y, i / 4 == 1 ? 2 : 0);
    }
}

} // namespace
} // namespace Content

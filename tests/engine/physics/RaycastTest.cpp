/*
 * Casts rays at colliders built from JSON or code and checks which one is struck, where, and how
 * far away. The fixture registers the types that the JSON names and holds one ray, ten units up
 * and pointing down, which most casts share. Colliders placed, scaled or switched off must count
 * at once, since no frame is stepped between a change and the next cast.
 */
#include "engine/physics/Physics.h"
#include "engine/physics/Types.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "tests/engine/support/EngineTest.h"

namespace Engine {
namespace {

struct RaycastTest : Testing::EngineTest {
    RaycastTest() {
        RegisterPhysicsTypes();
        Base::TypeRegistry::Register<MeshRenderer>();
    }

    const Ray down{{0, 10, 0}, -kUp};
};

TEST_F(RaycastTest, FindsTheSurfaceOfEveryShapeHoweverItIsPlaced) {
    // Each height is the top of the placed shape: a capsule of height 3 at y = 1 ends at 1 + 1.5 =
    // 2.5. The last box gives no size and must take the flat mesh's, since a unit cube at scale 4
    // would be struck at 2, not 0.
    const std::pair<const char*, float> cases[] = {
        {R"({"components": {"BoxCollider": {"center": [0, 1, 0], "size": [1, 2, 1]}}})", 2},
        {R"({"scale": [1, 0.01, 1], "components": {"SphereCollider": {"radius": 2}}})", 0.02F},
        {R"({"position": [0, 1, 0], "components": {"CapsuleCollider": {"height": 3}}})", 2.5F},
        {R"({"rotation": [0, 0, 90], "components": {"CapsuleCollider": {"height": 3, "axis": "X"}}})", 1.5F},
        {R"({"position": [0, -3, 0], "components": {"MeshCollider": {"shape": "Disc"}}})", -3},
        {R"({"scale": 4, "components": {"MeshRenderer": {"shape": "Plane"}, "BoxCollider": {}}})", 0},
    };
    for (const auto& [json, height] : cases) {
        SCOPED_TRACE(json);
        SceneObject* object = Spawn(json);
        const auto hit = Physics::Raycast(down, 1000);
        ASSERT_TRUE(hit);
        EXPECT_NEAR(hit->point.y, height, 0.01F);
        EXPECT_NEAR(hit->normal.y, 1, 0.01F);
        EXPECT_EQ(&hit->collider->Owner(), object);
        // The surface lies 10 - height away, so this limit stops the ray 0.1 short of it.
        EXPECT_FALSE(Physics::Raycast(down, 9.9F - height));
        EXPECT_FALSE(Physics::Raycast({{3, 10, 0}, -kUp}, 1000));
        DestroyImmediate(object);
    }
}

TEST_F(RaycastTest, TakesTheNearestOfWhatIsOnItsLayersAndSwitchedOn) {
    SceneObject* floor = Spawn(R"({"components": {"BoxCollider": {}}})");
    SceneObject* wall =
        Spawn(R"({"layer": "InvisibleWall", "position": [0, 5, 0], "components": {"BoxCollider": {}}})");
    // value() throws on a miss, so the last check calls Raycast itself.
    const auto struck = [&](LayerMask layers = {}) {
        return &Physics::Raycast(down, 100, layers).value().collider->Owner();
    };
    EXPECT_EQ(struck(), wall);
    EXPECT_EQ(struck(LayerMask::Of({"Default"})), floor);
    // A box shrunk to a point lies right on the ray and still must not count.
    wall->SetLocalScale(Vec3(0));
    EXPECT_EQ(struck(), floor);
    floor->Get<Collider>()->SetEnabled(false);
    EXPECT_FALSE(Physics::Raycast(down, 100));
}

TEST_F(RaycastTest, AMeshIsHitFromInsideInEveryDirectionAndAtOnceWhenReplaced) {
    auto* collider = SceneObject::Create("drum")->Add<MeshCollider>();
    EXPECT_FALSE(Physics::Raycast(down, 100));
    collider->SetMesh(Mesh::Of(Shape::Sphere));
    for (int degrees = 0; degrees < 360; degrees += 5) { // Many of these run exactly along an edge.
        for (const Vec3 axis : {kUp, kRight}) {
            // From the centre the ray meets the backs of the faces, half a unit away.
            const auto hit = Physics::Raycast({Vec3(0), AngleAxis(static_cast<float>(degrees), axis) * kForward}, 20);
            ASSERT_TRUE(hit) << degrees;
            EXPECT_NEAR(hit->distance, 0.5F, 0.02F);
        }
    }
}

} // namespace
} // namespace Engine

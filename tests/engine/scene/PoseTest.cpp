/*
 * Checks rotation conventions and how scene objects keep their pose when their parent changes. The
 * maths test turns known directions and takes angles through quaternions and back. The fixture
 * test spawns two objects, parents one under the other, then collapses the parent to scale 0 and
 * restores it.
 */
#include "tests/engine/support/EngineTest.h"

namespace Testing {
namespace {

using namespace Engine;
using PoseTest = EngineTest;

MATCHER_P(IsNear, expected, "") {
    *result_listener << arg.x << ", " << arg.y << ", " << arg.z;
    return glm::distance(arg, expected) < 1e-3F;
}

TEST(Math, EulerAnglesAreLeftHandedAndReadBackFrom0To360) {
    EXPECT_THAT(FromEuler({0, 90, 0}) * kForward, IsNear(kRight));
    EXPECT_THAT(FromEuler({90, 0, 0}) * kForward, IsNear(-kUp));
    EXPECT_THAT(FromEuler({0, 90, 90}) * kRight, IsNear(kUp)) << "z is applied first";
    EXPECT_THAT(ToEuler(FromEuler({-20, -90, 10})), IsNear(Vec3(340, 270, 10)));
    for (const Vec3 angles : {Vec3(-105, 30, 0), Vec3(90, 40, 10), Vec3(-90, 40, 10), Vec3(0, 180, 0)}) {
        EXPECT_LT(AngleBetween(FromEuler(ToEuler(FromEuler(angles))), FromEuler(angles)), 0.01F);
    }
    for (const Vec3 direction : {kUp, -kUp, -kForward, Vec3(0.6F, 0, 0.8F)}) {
        EXPECT_THAT(LookRotation(direction) * kForward, IsNear(direction));
    }
}

TEST_F(PoseTest, ReparentingKeepsTheWorldPoseAndStaysFiniteUnderScale0) {
    SceneObject* drum = Spawn(R"({"position": [1, 0, 0], "rotation": [0, 90, 0], "scale": 2})");
    SceneObject* frog = Spawn(R"({"position": [3, 0, 0]})");
    frog->SetParent(drum);
    EXPECT_THAT(frog->Position(), IsNear(Vec3(3, 0, 0)));
    // The drum's yaw of 90 turns its forward to world right. The frog is 2 to the right, so 2
    // along that forward, and the drum's scale of 2 halves it to 1.
    EXPECT_THAT(frog->LocalPosition(), IsNear(Vec3(0, 0, 1)));
    EXPECT_THAT(frog->Forward(), IsNear(kForward));
    EXPECT_THAT(frog->LocalScale(), IsNear(Vec3(0.5F)));
    EXPECT_THROW(drum->SetParent(frog), Base::Error);

    drum->SetLocalScale(Vec3(0));
    EXPECT_THAT(frog->Position(), IsNear(Vec3(1, 0, 0)));
    frog->SetParent(nullptr);
    frog->SetParent(drum);
    // With a parent scale of 0 there is no inverse to work out a local position from, so this must
    // not leave NaN or infinity behind.
    frog->SetPosition({5, 5, 5});
    drum->SetLocalScale(Vec3(2));
    EXPECT_THAT(frog->WorldScale(), IsNear(Vec3(1)));
    EXPECT_TRUE(std::isfinite(glm::length(frog->Position())));
}

} // namespace
} // namespace Testing

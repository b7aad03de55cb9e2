/*
 * Plays clips, parameters, tweens and camera rigs on small scenes and reads the results back from
 * the objects. Clips and tweens advance with Step, where a frame lasts a sixtieth of a second, so
 * 30 frames reach the middle of a one-second curve. Parameters and explicitly set clip times pose
 * at once, without a step. Scenes are spawned from JSON that names components and curves, so the
 * types have to be registered first.
 */
#include "engine/animation/Animator.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/animation/PivotRig.h"
#include "engine/animation/Tween.h"
#include "engine/animation/Types.h"
#include "engine/animation/VirtualCamera.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Types.h"
#include "engine/scene/Json.h"
#include "tests/engine/support/EngineTest.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class AnimationTest : public Testing::EngineTest {
protected:
    // Slide moves only x and Rise only y, so each clip's effect can be read separately.
    AnimationTest() {
        RegisterRenderTypes();
        RegisterAnimationTypes();
        WriteAsset("Assets/Slide.clip", R"({"curves": {"": {"position.x": [[0, 0], [1, 10]]}}})");
        WriteAsset("Assets/Rise.clip", R"({"wrap": "pingPong", "curves": {"": {"position.y": [[0, 0], [1, 10]]}}})");
    }
};

TEST_F(AnimationTest, APlayerPlaysOneClipAtATimeAndKeepsItsLastPose) {
    SceneObject* object = Spawn(R"({"components": {"ClipPlayer":
        {"clips": ["Assets/Slide.clip", "Assets/Rise.clip"], "defaultClip": "Rise"}}})");
    auto* player = object->Get<ClipPlayer>();
    // 75 frames are 1.25 s: Rise reaches 10 after one second and is on its way back at 7.5.
    Step(75);
    EXPECT_NEAR(object->LocalPosition().y, 7.5, 0.01);

    EXPECT_FALSE(player->Play("Fly"));
    EXPECT_TRUE(player->Play("Slide"));
    // 70 frames outlast the one-second clip, so it stops at its end. Slide has no curve for y,
    // which therefore keeps the value Rise left.
    Step(70);
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_EQ(object->LocalPosition().x, 10);
    EXPECT_NEAR(object->LocalPosition().y, 7.5, 0.01);

    ClipState* slide = player->State("Slide");
    // Playing the finished clip again rewinds it. At speed 0 its time stays at the start, but the
    // pose is still written, so x returns to 0.
    player->Play("Slide");
    slide->SetSpeed(0);
    Step(100);
    EXPECT_EQ(object->LocalPosition().x, 0);
    slide->SetSpeed(2);
    // 15 frames at double speed cover half a second of the clip.
    Step(15);
    EXPECT_NEAR(object->LocalPosition().x, 5, 0.01);

    player->Stop();
    // Setting the time poses the object even though the player is stopped and no frame passes.
    slide->SetTime(slide->Length());
    EXPECT_EQ(object->LocalPosition().x, 10);

    player->SetEnabled(false);
    // A time set while the player is disabled survives enabling: 0.5 s plus 6 frames is 0.6 s,
    // hence 6. A restart from zero would give 1.
    player->DefaultState()->SetTime(0.5F);
    player->SetEnabled(true);
    Step(6);
    EXPECT_NEAR(object->LocalPosition().y, 6, 0.01);
}

TEST_F(AnimationTest, AClipDrivesEveryKindOfPropertyAndReportsWhatItCannotOnce) {
    WriteAsset("Assets/Paint.material", "{}");
    // Mixes colour, rotation, component field and active curves with three entries that can't be
    // applied: an absent morph, an absent child and a text for a number.
    SceneObject* object = Spawn(R"({"components": {"ClipPlayer": {"clips": [{"name": "All", "curves": {
        "Cube": {"material._Color": [[0, "#000000"], [1, "#FF0000"]], "rotation.x": [[0, 0], [1, 240]],
                 "rotation.y": [[0, 0], [1, 60]], "morph.none": 1},
        "Eye": {"Camera.fieldOfView": [[0, 20], [1, 40]], "active": [[0, false], [0.25, true]], "Camera.near": "text"},
        "Gone": {"scale": 2}}}]}},
        "children": [{"name": "Cube", "components": {"MeshRenderer": {"shape": "Cube", "materials": ["Assets/Paint.material"]}}},
                     {"name": "Twin", "components": {"MeshRenderer": {"shape": "Cube", "materials": ["Assets/Paint.material"]}}},
                     {"name": "Eye", "components": {"Camera": {}}}]})");
    // No frame has passed, so the pose at time 0 is already applied on spawning.
    EXPECT_FALSE(object->Find("Eye")->IsActive());
    Step(30);
    // The clip has to keep driving an inactive object, or Eye could never be switched on at 0.25
    // s.
    EXPECT_TRUE(object->Find("Eye")->IsActive());
    EXPECT_NEAR(object->Require<Camera>("Eye")->FieldOfView(), 30, 0.01);
    EXPECT_NEAR(object->Require<Renderer>("Cube")->SharedMaterials()[0]->GetColor("_Color").r, 0.5, 0.01);
    // Twin names the same material file, so its unchanged colour shows that the animation reaches
    // only Cube's renderer.
    EXPECT_EQ(object->Require<Renderer>("Twin")->SharedMaterials()[0]->GetColor("_Color"), Color());
    // Compares the rotations themselves, since one rotation can be written as different Euler
    // angles. Halfway, 240 and 60 degrees give 120 and 30.
    EXPECT_LT(AngleBetween(object->Find("Cube")->LocalRotation(), FromEuler({120, 30, 0})), 0.2);
    // Each problem is reported once, although 30 frames have run.
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("morph.none"), HasSubstr("Gone"), HasSubstr("Camera.near")));

    // The clip is still playing; the steps below must cope with targets that no longer exist.
    DestroyImmediate(object->Find("Cube"));
    DestroyImmediate(object->Find("Eye"));
    Step(40);
}

TEST_F(AnimationTest, ACulledPlayerKeepsTimeAndCatchesUpWhenSeen) {
    SceneObject* eye = Spawn(R"({"position": [0, 0, 50], "components": {"Camera": {}}})");
    SceneObject* object = Spawn(R"({"components": {"MeshRenderer": {"shape": "Cube"},
        "ClipPlayer": {"clips": ["Assets/Slide.clip"], "culling": "WhenUnseen"}}})");
    // The camera stands beyond the object and looks away from it, so no pose is written while time
    // runs on.
    Step(29);
    EXPECT_EQ(object->LocalPosition().x, 0);
    eye->SetPosition({0, 0, -50});
    // The 30th frame lands on 0.5 s, counting the 29 unseen ones.
    Step();
    EXPECT_NEAR(object->LocalPosition().x, 5, 0.01);
}

TEST_F(AnimationTest, ParametersPoseAtOnceAddUpAndSurviveCopying) {
    SceneObject* original = Spawn(R"({"components": {"Animator": {"parameters": [
        {"name": "wide", "curves": {"Top": {"scale.x": [[-1, 0.5], [0, 1], [1, 2]]}}},
        {"name": "thick", "value": 1, "curves": {"Top": {"scale.x": [[0, 1], [1, 1.25]]}}}]}},
        "children": [{"name": "Top"}]})");
    SceneObject* copy = Instantiate(*original);
    copy->Get<Animator>()->SetFloat("wide", -0.5F);
    // Offsets from the resting scale are added: wide at -0.5 gives 0.75, thick gives 1.25, and 1 -
    // 0.25 + 0.25 = 1. Multiplying would give 0.9375.
    EXPECT_FLOAT_EQ(copy->Find("Top")->LocalScale().x, 1);
    // The copy drives its own child; the original still has wide at 0 and only thick acting.
    EXPECT_FLOAT_EQ(original->Find("Top")->LocalScale().x, 1.25);
    EXPECT_EQ(copy->Get<Animator>()->GetFloat("wide"), -0.5F);
    EXPECT_THROW(copy->Get<Animator>()->SetFloat("tall", 1), Base::Error);
}

TEST_F(AnimationTest, AParameterDeformsTheMeshBeforeItIsBaked) {
    MeshData data = MeshData::Of(Shape::Cube);
    // A morph needs one offset for each vertex; here all of them move up by one unit.
    data.morphTargets.push_back({"lift", std::vector(data.positions.size(), kUp)});
    SceneObject* object = SceneObject::Create("Drum");
    auto* renderer = object->Add<MeshRenderer>();
    renderer->SetMesh(std::make_shared<Mesh>(data));
    auto* animator = object->Add<Animator>();
    animator->SetFields(
        Json::Parse(R"({"parameters": [{"name": "size", "curves": {"": {"morph.lift": [[0, 0], [1, 1]]}}}]})"));
    animator->SetFloat("size", 0.25F);
    // The cube's top is at 0.5, and a quarter of the lift adds 0.25.
    EXPECT_FLOAT_EQ(renderer->BakeMesh()->LocalBounds().max.y, 0.75F);
}

TEST_F(AnimationTest, ATweenRunsUntilItEndsIsKilledOrLosesItsOwner) {
    SceneObject* owner = SceneObject::Create("Owner");
    float once = -1;
    float yoyo = -1;
    const Tween single = Tween::Start({.to = 4, .seconds = 0.5F}, [&](float value) { once = value; });
    const Tween pulse = Tween::Start({.from = 1, .to = 0, .easing = Easing::Linear, .wrap = Tween::kYoyo},
                                     [&](float value) { yoyo = value; });
    // Tied to the owner, this loop has no end of its own and stops only when the owner is
    // destroyed.
    const Tween owned = Tween::Start({.wrap = Wrap::Loop}, {owner, [](float) {}});
    Step(75);
    EXPECT_EQ(once, 4);
    EXPECT_FALSE(single.IsRunning());
    // After 1.25 s the value has fallen from 1 to 0 and climbed a quarter of the way back.
    EXPECT_NEAR(yoyo, 0.25, 0.001);
    EXPECT_TRUE(owned.IsRunning());

    pulse.Kill();
    DestroyImmediate(owner);
    Step(10);
    EXPECT_NEAR(yoyo, 0.25, 0.001);
    EXPECT_FALSE(pulse.IsRunning() || owned.IsRunning());
    // Killing a tween that has already ended is allowed.
    pulse.Kill();
}

class SnappingRig final : public PivotRig {
public:
    using PivotRig::Pivot;

private:
    // There is no target until a player is spawned, so the first step runs with null.
    void FollowTarget(float) override {
        if (Target() != nullptr) {
            Owner().SetPosition(Target()->Position());
        }
    }
};

TEST_F(AnimationTest, ARigFindsThePlayerAndAVirtualCameraShowsItsViewInTheSameFrame) {
    Base::TypeRegistry::Register<SnappingRig>();
    SceneObject* main = Spawn(R"({"tag": "MainCamera", "components": {"Camera": {}}})");
    SceneObject* root = Spawn(R"({"components": {"SnappingRig": {"autoTargetPlayer": true, "updatePhase": "LateFrame"}},
        "children": [{"name": "Pivot", "rotation": [0, 90, 0], "children": [{"name": "Eye", "position": [0, 0, -2],
            "components": {"Camera": {"enabled": false}, "VirtualCamera": {"fieldOfView": 25}}}]}]})");
    EXPECT_EQ(root->Get<SnappingRig>()->Pivot().Name(), "Pivot");
    Step();
    Spawn(R"({"tag": "Player", "position": [5, 1, 0]})");
    Step();
    // The pivot's 90 degree turn carries the eye's offset (0, 0, -2) to (-2, 0, 0), and the player
    // at (5, 1, 0) makes that (3, 1, 0).
    EXPECT_LT(glm::distance(main->Position(), Vec3(3, 1, 0)), 1e-4);
    EXPECT_NEAR(main->Euler().y, 90, 1e-2);
    EXPECT_EQ(main->Get<Camera>()->FieldOfView(), 25);
}

} // namespace
} // namespace Engine

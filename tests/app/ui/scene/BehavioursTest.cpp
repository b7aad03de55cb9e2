/*
 * Spawns small scenes from JSON, lets simulated time pass and compares the resulting transforms,
 * materials and logs with values worked out by hand. Objects expected to vanish are held by
 * Base::Ref, which turns false once its object is gone. The cases share the fixture's scene and
 * log but no objects, so the order inside a case matters and the order of the cases does not.
 */
#include "app/ui/scene/Effects.h"
#include "app/ui/scene/ModelObjectExtensions.h"
#include "app/ui/scene/OptimizeComp.h"
#include "app/ui/scene/ScreenSizeLimits.h"
#include "app/ui/scene/SpriteFull.h"
#include "base/Text.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "tests/app/ui/scene/AppSceneTest.h"

namespace Testing {
namespace {

using namespace Engine;
using namespace Brevo::ModelObjectExtensions;
using BehavioursTest = AppSceneTest;

constexpr const char* kAnimated = R"({"components": {"AniTool": {"repeateRate": 5},
    "ClipPlayer": {"clips": [{"name": "Walk", "length": 3}]}}, "children": [{"name": "Hat"}]})";

TEST_F(BehavioursTest, CopiesOfAnAnimatedObjectStartAtDifferentPoints) {
    std::set<float> starts;
    for (int i = 0; i < 5; ++i) {
        auto* player = Spawn(kAnimated)->Get<ClipPlayer>();
        EXPECT_TRUE(player->IsPlaying());
        starts.insert(player->DefaultState()->Time());
    }
    // The set merges equal starts, so this fails only if all five copies agree. The largest start
    // must still lie within the clip, which is 3 long.
    EXPECT_GT(starts.size(), 1U);
    EXPECT_LE(*starts.rbegin(), 3);
}

TEST_F(BehavioursTest, AnimatedObjectsGetOneOptimiserEach) {
    SceneObject* crowd = SceneObject::Create("Crowd");
    const SceneObject* walker = Spawn(kAnimated, crowd);
    GM::OptimizeComp optimize;
    optimize.InitAllNPCAnimOptimize(*crowd);
    // Repeated on purpose: a second pass over the same crowd must find the existing controller and
    // not add another.
    optimize.InitAllNPCAnimOptimize(*crowd);
    EXPECT_EQ(crowd->FindAllInChildren<GM::NPCOptimizeController>().size(), 1U);
    EXPECT_EQ(walker->Get<ClipPlayer>()->GetCulling(), Culling::WhenUnseen);
    EXPECT_EQ(walker->Require("Hat").Layer(), Layers::Of("NPC"));
}

TEST_F(BehavioursTest, EffectsCircleScrollAndRemoveThemselves) {
    // After 3 seconds in all, 30 degrees a second make a quarter turn about the parent, from (0,
    // 0, 1) to (-1, 0, 0). The texture has moved by 0.4 * 3 = 1.2, of which the offset keeps the
    // fraction 0.2.
    const SceneObject* mill = Spawn(R"({"children": [{"name": "Ox", "position": [0, 0, 1], "components": {
        "MovingInCircles": {"pivot": "..", "speed": 30}, "MeshRenderer": {"shape": "Quad"},
        "UVAnimation": {"uvOffsetSpeed": [0.4, 0]}}}]})");
    // The two differ in looping alone: the spark plays once and is removed after it ends, while
    // the fire keeps the default and has to stay.
    const Base::Ref<SceneObject> spark =
        Spawn(R"({"components": {"ParticleAutoDestroy": {}, "ParticleSystem": {"loop": false}}})");
    const Base::Ref<SceneObject> fire = Spawn(R"({"components": {"ParticleAutoDestroy": {}, "ParticleSystem": {}}})");
    StepSeconds(0.5F);
    EXPECT_TRUE(spark);
    StepSeconds(2.5F);
    EXPECT_THAT(mill->Require("Ox").Position(), IsNear(Vec3(-1, 0, 0)));
    EXPECT_NEAR(mill->Require<Renderer>("Ox")->OwnMaterial()->TextureOffset().x, 0.2F, 0.01F);
    EXPECT_FALSE(spark);
    EXPECT_TRUE(fire);
}

TEST_F(BehavioursTest, ATurnedAndScaledModelIsCentredAndResized) {
    SceneObject* model = Spawn(R"({"position": [5, 0, 0], "rotation": [0, 90, 0], "scale": 2, "children": [
        {"position": [1, 3, 0], "scale": [1, 2, 1], "components": {"MeshRenderer": {"shape": "Cube"}}}]})");
    // The cube measures (1, 2, 1) in the model and the model's scale doubles it. The quarter turn
    // swaps x and z, which are equal here.
    EXPECT_THAT(CalculatePreciseBounds(*model).Size(), IsNear(Vec3(2, 4, 2)));
    // Position and child offset give x = 5 + 1, and y = 3 less half the child's height of 2. The
    // model's own turn and scale do not enter into this point.
    EXPECT_THAT(GetModelBottomCenterPosition(*model), IsNear(Vec3(6, 2, 0)));
    EXPECT_THAT(CalculateModelBounds(*model).Center(), IsNear(Vec3(5, 0, 0)));
    // The longest side is 4 at a scale of 2, so a longest side of 1 needs a scale of 2 / 4 = 0.5.
    ResizeModel(*model, 1);
    EXPECT_THAT(model->LocalScale(), IsNear(Vec3(0.5F)));
}

TEST_F(BehavioursTest, AHotspotFindsOnlyAFloorWithinOneUnit) {
    Spawn(R"({"components": {"MeshCollider": {"shape": "Plane"}}})");
    // The floor lies at y = 0. From 0.5 above it the point drops onto the floor and keeps its x;
    // from 1.5 above, nothing is in reach and the object's own position comes back.
    EXPECT_THAT(GetHotspotFloorPosition(*Spawn(R"({"position": [0.1, 0.5, 0]})")), IsNear(Vec3(0.1F, 0, 0)));
    EXPECT_THAT(GetHotspotFloorPosition(*Spawn(R"({"position": [0, 1.5, 0]})")), IsNear(Vec3(0, 1.5F, 0)));
}

TEST_F(BehavioursTest, ABackdropFillsItsCamerasViewAtItsDistanceEachTimeItIsFitted) {
    // 40 by 20 pixels at 10 pixels to the unit make a picture of 4 by 2 units, hence the factors 4
    // and 2 on the scales below.
    WriteAsset("Assets/Sky.png", Base::AsText(Bitmap(40, 20, Pixel(255)).EncodePng()));
    constexpr const char* kSky = R"({"name": "Sky", "components": {
        "SpriteRenderer": {"sprite": "Assets/Sky.png", "pixelsPerUnit": 10}, "SpriteFull": {}}})";
    // No camera exists yet, so the fallback to the main camera finds none and Init has to log this
    // instead of failing. The camera must therefore be spawned after this line.
    Spawn(kSky)->Get<GM::SpriteFull>()->Init(nullptr, 1);
    EXPECT_TRUE(log.Contains("找不到指定相机,无法全屏Sprite"));

    SceneObject* camera = Spawn(R"({"tag": "MainCamera", "position": [1, 2, 0],
        "components": {"Camera": {"fieldOfView": 60}}})");
    SceneObject& sky = *Spawn(kSky, camera);
    auto* full = sky.Get<GM::SpriteFull>();
    full->Init(nullptr, -3); // The main camera, one unit away.
    EXPECT_THAT(sky.LocalPosition(), IsNear(Vec3(1, 2, 1)));
    EXPECT_NEAR(sky.LocalScale().y * 2, 2 * std::tan(glm::radians(30.0F)), 1e-3);
    full->Init(camera->Get<Camera>(), 10); // The picture is 2 units high.
    // At a distance of 10 the view is 2 * 10 * tan(30°) = 11.547 high. Fitting again must start
    // from the picture's size and not from the scale left by the first call.
    EXPECT_NEAR(sky.LocalScale().y * 2, 11.547F, 1e-3);
    EXPECT_NEAR(sky.LocalScale().x * 4, 11.547F * camera->Get<Camera>()->Aspect(), 1e-2);
    EXPECT_EQ(sky.LocalScale().z, 0);
}

TEST_F(BehavioursTest, AMarkerKeepsItsSizeOnTheScreenWithinItsLimits) {
    // With a field of view of 90 degrees, one unit at a depth of d fills 1080 / (2 d) pixels of 1080.
    Spawn(R"({"tag": "MainCamera", "components": {"Camera": {"fieldOfView": 90}}})");
    SceneObject* holder = Spawn(R"({"scale": 2})");
    SceneObject* marker =
        Spawn(R"({"scale": 0.5, "components": {"ScreenSizeLimits": {"minPixels": 60, "maxPixels": 120}}})", holder);
    const auto pixelsAt = [&](float depth) {
        // The x of 3 puts the marker off the camera's axis, so a size worked out from the straight
        // distance instead of the depth would miss the expected pixels.
        holder->SetPosition({3, 0, depth});
        Step();
        return marker->WorldScale().y * 1080 / (2 * depth);
    };
    // Unlimited, the marker's world scale is 0.5 * 2 = 1, which fills 1080 / 4 = 270 pixels at a
    // depth of 2, 90 at 6 and 18 at 30. The second depth also shows that the limits apply to the
    // scale as made: starting from the one shrunk at depth 2, it would not return to 0.5.
    EXPECT_NEAR(pixelsAt(2), 120, 0.1F) << "no larger from near by";
    EXPECT_NEAR(pixelsAt(6), 90, 0.1F) << "as it was made, in between";
    EXPECT_THAT(marker->LocalScale(), IsNear(Vec3(0.5F)));
    EXPECT_NEAR(pixelsAt(30), 60, 0.1F) << "no smaller from far away";
}

} // namespace
} // namespace Testing

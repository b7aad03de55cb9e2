/*
 * Draws small scenes and checks single pixels of the captured screen, covering cameras, draw
 * order, lights, materials, sprites, outlines and particles. The fixture's camera shows ten pixels
 * to a unit with the origin at (50, 50), so a thing at x = 3 is looked for at column 80. Changes
 * to a component or material must show in the next shot, mostly without stepping a frame;
 * particles alone need stepped time. Unlit materials give exact colours, while lit scenes first
 * turn the environment's light off where black has to mean unlit.
 */
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Outline.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Assets.h"
#include "tests/engine/render/RenderTest.h"

namespace Testing {
namespace {

using namespace Engine;

constexpr std::string_view kRed = R"({"shader": "Unlit", "properties": {"_Color": "#FF0000"}})";
constexpr std::string_view kGrey = R"({"shader": "Diffuse", "properties": {"_Color": "#808080"}})";
constexpr std::string_view kNoAmbient = R"({"components": {"Environment": {"intensity": 0}}})";

TEST_F(RenderTest, ScreenPointsRaysAndPixelsAgree) {
    const Vec3 place(2, 1, 3);
    Quad(kRed, place)->SetLocalScale(Vec3(1.5F));
    // A screen that is not square, with the camera tilted below, exposes mixed-up axes.
    Screen::SetSize(160, 100);
    camera->Owner().SetEuler({8, -6, 0});
    for (const bool orthographic : {true, false}) {
        camera->SetOrthographic(orthographic);
        const Vec3 seen = camera->WorldToScreen(place);
        // The centre is (80, 50), so the point must appear right of it and above it; a mirrored
        // axis would fail.
        EXPECT_GT(seen.x, 85);
        EXPECT_GT(seen.y, 55);
        EXPECT_THAT(Shot().At(static_cast<int>(seen.x), static_cast<int>(seen.y)), IsColor(0xFF0000));
        const Ray ray = camera->ScreenToRay(seen);
        // Going along the ray as far as the quad is from its origin must arrive at the quad, which
        // also requires a direction of unit length.
        EXPECT_LT(glm::distance(ray.At(glm::distance(ray.origin, place)), place), 1e-3F);
    }
}

TEST_F(RenderTest, AKeptWidthWidensTheViewOnNarrowerScreensOnly) {
    camera->SetKeptWidthAspect(16.0F / 9);
    for (const bool orthographic : {false, true}) {
        camera->SetOrthographic(orthographic);
        Screen::SetSize(1600, 900);
        const Vec2 wide = camera->ViewSizeAt(10);
        Screen::SetSize(2000, 900);
        EXPECT_FLOAT_EQ(camera->ViewSizeAt(10).y, wide.y) << "a wider screen keeps the height";
        // 4:3 is narrower than the kept 16:9. The width stays, so the height grows by (16/9) /
        // (4/3) = 4/3.
        Screen::SetSize(1200, 900);
        const Vec2 narrow = camera->ViewSizeAt(10);
        EXPECT_FLOAT_EQ(narrow.x, wide.x) << "a narrower screen keeps the width";
        EXPECT_FLOAT_EQ(narrow.y, wide.y * 4 / 3);
        // A point at the edge of the wide view is still at the edge of the screen.
        const Vec3 edge = camera->ScreenToWorld({1200, 450, 10});
        EXPECT_NEAR(camera->WorldToScreen(edge).x, 1200, 1e-2F);
        // Seen from the camera, the edge is still half of the wide view's width from the middle.
        EXPECT_NEAR((camera->WorldToView() * Vec4(edge, 1)).x, wide.x / 2, 1e-3F);
    }
}

TEST_F(RenderTest, CamerasStackByDepthAndSeeOnlyTheirLayers) {
    camera->SetSeenLayers(LayerMask::Only(Layers::kDefault));
    Quad(kRed);
    // Spans columns 50 to 90 behind the red quad's 30 to 70, so column 80 shows this quad alone
    // and column 60 shows which of the two won.
    Quad(R"({"shader": "Unlit"})", {2, 0, 5})->SetLayer(Layers::kUI);
    EXPECT_THAT(Shot().At(80, 50), IsColor(0));

    auto* second = Spawn(R"({"position": [0, 0, -10], "components": {"Camera":
        {"orthographic": true, "clear": "Depth", "layers": ["UI"], "depth": 1, "antiAliasing": false}}})")
                       ->Get<Camera>();
    // The second camera draws later and clears depth but not colour: its farther quad covers the
    // red one, and the red at column 40 remains.
    EXPECT_THAT(Shot().At(60, 50), IsColor(0xFFFFFF));
    EXPECT_THAT(Shot().At(40, 50), IsColor(0xFF0000));
    // Now it draws first, and the other camera's clear wipes out its picture.
    second->SetDepth(-1);
    EXPECT_THAT(Shot().At(60, 50), IsColor(0xFF0000));
}

TEST_F(RenderTest, BacksAreHiddenAndMirroredOrFlattenedThingsAreNot) {
    Spawn(R"({"components": {"Light": {}, "Environment": {"intensity": 0}}})");
    SceneObject* quad = Quad(kGrey);
    // A negative scale reverses the winding of the triangles, and a zero scale has no inverse to
    // turn normals with; both must still face the camera and be fully lit.
    for (const Vec3 scale : {Vec3(4), Vec3(-4, 4, 4), Vec3(4, 4, 0)}) {
        quad->SetLocalScale(scale);
        EXPECT_THAT(Shot().At(50, 50), IsColor(0x808080)) << scale.x << scale.z;
    }
    // The quad still has the flattened scale from the last round, and its back must be hidden all
    // the same.
    quad->SetEuler({0, 180, 0});
    EXPECT_THAT(Shot().At(50, 50), IsColor(0));
}

TEST_F(RenderTest, TransparentThingsGoFromFarToNearUnlessTheirQueueSaysOtherwise) {
    // Created before the farther quad, so drawing in order of creation would give the wrong
    // mixture.
    SceneObject* near = Quad(R"({"shader": "Unlit", "blend": "Transparent", "properties": {"_Color": "#FF000080"}})");
    Quad(R"({"shader": "Unlit", "blend": "Transparent", "properties": {"_Color": "#0000FF80"}})", {0, 0, 1});
    // Blue first gives 0x80 of blue; red at half strength over it halves that to 0x40 and adds
    // 0x80 of red.
    EXPECT_THAT(Shot().At(50, 50), IsColor(0x800040));
    // A lower queue draws the near quad first although it is nearer, which swaps the two amounts.
    near->Get<Renderer>()->OwnMaterial()->SetQueue(2980);
    EXPECT_THAT(Shot().At(50, 50), IsColor(0x400080));
}

TEST_F(RenderTest, SlantedEdgesAreSmoothedAndFlatColourIsLeftAlone) {
    Quad(kRed)->SetEuler({0, 0, 12});
    camera->SetBackground({0, 0, 1});
    const Bitmap shot = Shot();
    int blended = 0;
    for (int index = 0; index < 100 * 100; ++index) {
        const int red = shot.At(index % 100, index / 100).r;
        // Counts pixels that are neither clearly red nor clearly background. The four edges are
        // about 160 pixels long together, while the inside has about 1600, so blurring the flat
        // colour would break the upper limit.
        blended += red > 30 && red < 225 ? 1 : 0;
    }
    EXPECT_GT(blended, 60);
    EXPECT_LT(blended, 500);
}

TEST_F(RenderTest, ShadowsFollowCastersThatMoveSettleAndGo) {
    Spawn(kNoAmbient);
    // Shines along +x and +z equally, so a caster at (-3, 2, -3) throws its shadow on the wall at
    // (0, 2), which is row 70.
    Spawn(R"({"rotation": [0, 45, 0], "components": {"Light": {"shadows": true}}})");
    Quad(kGrey)->SetLocalScale(Vec3(10));
    SceneObject* caster = Spawn(R"({"position": [-3, 2, -3], "components": {"MeshRenderer": {"shape": "Sphere"}}})");
    const auto shaded = [](int y) { return Shot().At(50, y).r < 10; };
    EXPECT_TRUE(shaded(70));
    EXPECT_FALSE(shaded(30));

    caster->SetPosition({-3, -2, -3});
    // The caster now rests. Over many shots its shadow must neither stay behind at the old place
    // nor vanish from the new one.
    for (int frame = 0; frame < 70; ++frame) {
        ASSERT_FALSE(shaded(70)) << frame;
        ASSERT_TRUE(shaded(30)) << frame;
    }
    caster->SetActive(false);
    EXPECT_FALSE(shaded(30));
}

TEST_F(RenderTest, LampsEndAtTheirRangeAndCone) {
    Spawn(kNoAmbient);
    Quad(kGrey)->SetLocalScale(Vec3(10));
    auto* lamp =
        Spawn(R"({"position": [0, 0, -1], "components": {"Light": {"kind": "Point", "range": 4}}})")->Get<Light>();
    // Column 70 is 2 units to the side and the lamp 1 in front, a distance of about 2.2 and within
    // the range of 4. Column 95 is about 4.7 away.
    EXPECT_GT(Shot().At(70, 50).r, 30);
    EXPECT_THAT(Shot().At(95, 50), IsColor(0));
    lamp->kind = LightKind::Spot;
    EXPECT_GT(Shot().At(50, 50).r, 100);
    // From 1 unit in front, a point 2 units aside is about 63 degrees off the axis, outside the
    // cone.
    EXPECT_THAT(Shot().At(70, 50), IsColor(0));
}

TEST_F(RenderTest, MetalMirrorsTheEnvironmentAndTheSkyAndHazeShowIt) {
    Spawn(R"({"components": {"Environment": {"zenith": "#0000C0", "horizon": "#606060", "ground": "#00C000",
        "panels": [{"yaw": 90, "elevation": 0, "color": "#FF0000"}], "hazeStart": 20, "hazeEnd": 30, "hazeColor": "#FFFF00"}}})");
    Spawn(
        R"({"scale": 6, "components": {"MeshRenderer": {"shape": "Sphere", "properties": {"_Metallic": 1, "_Roughness": 0.1}}}})");
    // Stands 35 units from the camera, past the haze's end at 30, so nothing of its red may be
    // left.
    Quad(kRed, {-5, 0, 25});
    camera->SetClear(CameraClear::Sky);
    const Bitmap shot = Shot();
    // The sphere has a radius of 30 pixels. About 21 pixels from its centre the surface is tilted
    // by 45 degrees, so a ray going straight in is mirrored straight up, down or sideways.
    EXPECT_THAT(shot.At(50, 71), IsColor(0x0606BF)) << "up";
    EXPECT_GT(shot.At(50, 29).g, 180) << "down";
    EXPECT_GT(shot.At(71, 50).r, shot.At(29, 50).r + 100) << "the panel is to the right";
    EXPECT_THAT(shot.At(5, 50), IsColor(0xFFFF00));
    EXPECT_GT(shot.At(50, 98).b, 150) << "sky";
}

TEST_F(RenderTest, RevealShowsTheStartOfU) {
    const auto material = Quad(kRed)->Get<Renderer>()->OwnMaterial();
    // The second number says how many of the two sampled points show. The quad covers columns 30
    // to 70, so they lie at about u = 0.09 and u = 0.94.
    for (const auto& [reveal, shown] : {std::pair(0.0F, 0), {0.5F, 1}, {1.0F, 2}}) {
        material->SetFloat("_Reveal", reveal);
        const Bitmap shot = Shot();
        EXPECT_EQ(shot.At(33, 50).r > 0, shown >= 1);
        EXPECT_EQ(shot.At(67, 50).r > 0, shown >= 2);
    }
}

TEST_F(RenderTest, ARenderersOwnMaterialTouchesNeitherTheAssetNorItsCopies) {
    WriteAsset("Assets/Lacquer.material", kRed);
    auto* first = Quad(R"("Assets/Lacquer.material")", {-3, 0, 0})->Get<Renderer>();
    const auto own = first->OwnMaterial();
    // Made before the copy below, which must therefore start out green.
    own->SetColor("_Color", {0, 1, 0});
    Instantiate(first->Owner())->SetPosition({3, 3, 0});
    Quad(R"("Assets/Lacquer.material")", {3, -3, 0});
    // Giving the renderer back its own list must not cost it its material or make it create
    // another.
    first->SetMaterials(first->SharedMaterials());
    first->OwnMaterial()->SetColor("_Color", {0, 0, 1});

    EXPECT_EQ(first->OwnMaterial(), own);
    EXPECT_EQ(own->Name(), "Lacquer");
    const Bitmap shot = Shot();
    // Blue reached the first quad alone: the copy keeps the green it was made with, and the quad
    // loaded from the asset keeps its red.
    EXPECT_THAT(shot.At(20, 50), IsColor(0x0000FF));
    EXPECT_THAT(shot.At(80, 80), IsColor(0x00FF00));
    EXPECT_THAT(shot.At(80, 20), IsColor(0xFF0000));
}

TEST_F(RenderTest, AContentShaderBringsItsOwnPropertiesAndABrokenOneIsLoggedOnce) {
    Spawn(kNoAmbient);
    // The default value is read from the comment behind the uniform.
    WriteAsset("Assets/Glow.shader", "uniform float _Heat; // = 0.25\n"
                                     "void Finish(inout Surface surface) { surface.emission.r = _Heat; }");
    WriteAsset("Assets/Broken.shader", "void Finish(inout Surface surface) { nonsense; }");
    const auto material = Quad(R"({"shader": "Assets/Glow.shader"})")->Get<Renderer>()->OwnMaterial();
    // Lies in front of the glowing quad, which must still be visible: a shader that fails to
    // compile draws nothing.
    Quad(R"({"shader": "Assets/Broken.shader"})", {0, 0, -1});
    // The picture holds the square root of the light: 0.25 shows as half of 255, and 0.0625 below
    // as a quarter.
    EXPECT_THAT(Shot().At(50, 50), IsColor(0x800000));
    material->SetFloat("_Heat", 0.0625F);
    EXPECT_THAT(Shot().At(50, 50), IsColor(0x400000));
    // Two shots were taken with the broken shader, but a single error may be logged.
    EXPECT_THAT(log.TakeErrors(), testing::ElementsAre(testing::HasSubstr("Assets/Broken.shader")));

    EXPECT_THAT([&] { Quad(R"({"properties": {"_Heat": 1}})"); }, FailsWith("_Heat: the shader has no such property"));
    EXPECT_THAT([&] { Quad(R"({"shader": "Shiny"})"); }, FailsWith("Shiny"));
}

TEST_F(RenderTest, ASpriteHasItsPicturesSizeAndFlips) {
    Bitmap picture(40, 20, Pixel(255));
    // Paints the left half red; 80 is the length of a row, 20 pixels of four bytes.
    picture.Write({0, 0}, {20, 20}, Bitmap(20, 20, Pixel(255, 0, 0, 255)).Data(), 80, RowOrder::BottomFirst);
    WriteAsset("Assets/Flag.png", Base::AsText(picture.EncodePng()));
    auto* sprite = Spawn(R"({"components": {"SpriteRenderer": {"sprite": "Assets/Flag.png", "pixelsPerUnit": 10}}})")
                       ->Get<SpriteRenderer>();
    // 40 by 20 pixels at 10 pixels per unit.
    EXPECT_EQ(sprite->WorldBounds().Size(), Vec3(4, 2, 0));
    EXPECT_THAT(Shot().At(40, 50), IsColor(0xFF0000));
    sprite->SetFlipX(true);
    EXPECT_THAT(Shot().At(40, 50), IsColor(0xFFFFFF));

    auto* standing = Spawn(R"({"components": {"SpriteRenderer": {
        "sprite": {"texture": "Assets/Flag.png", "pivot": [0.5, 0]}, "pixelsPerUnit": 10}}})")
                         ->Get<SpriteRenderer>();
    // A pivot at the bottom edge puts the middle of a sprite 2 units high 1 unit above its object.
    EXPECT_EQ(standing->WorldBounds().Center(), Vec3(0, 1, 0));
}

TEST_F(RenderTest, AnOutlineGoesRoundTheShapeAndThroughOthersOnlyIfAsked) {
    auto* outline = Spawn(R"({"scale": 4, "components": {"Outline": {"color": "#00FF00", "width": 100},
        "MeshRenderer": {"shape": "Sphere", "materials": [{"shader": "Unlit"}]}}})")
                        ->Get<Outline>();
    // Nearer than the sphere, and covering columns 50 to 90, so it hides the right part of the
    // outline.
    Quad(kRed, {3, 0, -4});
    EXPECT_THAT(Shot().At(25, 50), IsColor(0x00FF00));
    EXPECT_THAT(Shot().At(45, 50), IsColor(0xFFFFFF));
    EXPECT_THAT(Shot().At(75, 50), IsColor(0xFF0000));
    // Takes effect as a plain field, without a setter call.
    outline->mode = OutlineMode::Always;
    EXPECT_THAT(Shot().At(75, 50), IsColor(0x00FF00));
    outline->SetEnabled(false);
    EXPECT_THAT(Shot().At(25, 50), IsColor(0));
}

// An outline leaves out the faces that look away unless its surface is two-sided, for that may be open.
TEST_F(RenderTest, AnOutlineGoesRoundTheBackOfATwoSidedSurface) {
    SceneObject* sheet = Spawn(R"({"scale": 4, "components": {"Outline": {"color": "#00FF00", "width": 100},
        "MeshRenderer": {"shape": "Quad", "materials": [{"shader": "Unlit", "twoSided": true}]}}})");
    // Turned away and aside, so that the outline swells along its normal, to the right of the screen.
    sheet->SetEuler({0, 225, 0});
    EXPECT_THAT(Shot().At(50, 50), IsColor(0xFFFFFF));
    // Turned by 225 degrees, the sheet reaches only 2 * cos 45 = 1.41 units aside, to column 64,
    // so what shows here is outline.
    EXPECT_THAT(Shot().At(68, 50), IsColor(0x00FF00));
}

TEST_F(RenderTest, ABurstStartsWhereItWasPutStopsWithItsLastParticleAndRestartsWhenShownAgain) {
    SceneObject* effect = Spawn(R"({"components": {"ParticleSystem":
        {"loop": false, "duration": 0.1, "rate": 0, "burst": 5, "lifetime": 1, "speed": 4, "spread": 0, "size": 2}}})");
    const auto* particles = effect->Get<ParticleSystem>();
    // Moved after it was spawned but before the first step, so the burst must start here and not
    // at the origin.
    effect->SetPosition({3, 0, 0});
    EXPECT_FALSE(particles->IsStopped());
    StepSeconds(0.5F);
    // Half a second at speed 4 is 2 units up, from row 50 to row 70.
    EXPECT_GT(Shot().At(80, 70).r, 200);
    EXPECT_FALSE(particles->IsStopped());
    // 1.1 seconds in all, past the lifetime of 1. Emission ended at 0.1, but the system does not
    // count as stopped while particles live.
    StepSeconds(0.6F);
    EXPECT_TRUE(particles->IsStopped());

    // Switching off and on starts the effect anew, with the whole burst in a single step.
    effect->SetActive(false);
    effect->SetActive(true);
    Step();
    EXPECT_EQ(particles->ParticleCount(), 5);
}

TEST_F(RenderTest, ALoopNeverStopsAndKeepsToItsLimit) {
    // Three seconds at this rate would ask for 3e9 particles, more than a signed 32-bit count can
    // hold, so the limit has to apply first.
    const auto* particles =
        Spawn(R"({"components": {"ParticleSystem": {"rate": 1e9, "maxParticles": 7}}})")->Get<ParticleSystem>();
    StepSeconds(3);
    EXPECT_FALSE(particles->IsStopped());
    EXPECT_EQ(particles->ParticleCount(), 7);
}

} // namespace
} // namespace Testing

/*
 * Drives the orbiting camera rig with pointer, wheel and touch events and with scripted moves,
 * then checks the off-screen capture pixel by pixel. In the rig the root carries the turn, its
 * Pivot the tilt and the camera below that the distance, so the helpers read three different
 * transforms. Input goes in one frame at a time, because the rig reacts to the change between
 * frames. The capture delivers its picture through an event in a later frame than the request.
 */
#include "engine/render/Camera.h"

#include "app/ui/camera/FreeLookCam.h"
#include "app/ui/camera/ScreenCaptureCamera.h"
#include "engine/render/Texture.h"
#include "engine/ui/RectTransform.h"
#include "tests/app/ui/scene/AppSceneTest.h"

namespace Testing {
namespace {

using namespace Engine;

/// A panel covers the left 200 pixels.
struct FreeLookTest : AppSceneTest {
    // The rig below is a member, so it is spawned before this body runs and after the base has
    // registered the types. The anchor 0.15625 is 200 / 1280 of the screen's width.
    FreeLookTest() {
        Spawn(R"({"components": {"Canvas": {}, "EventSystem": {}}, "children": [{"components": {"Image": {},
            "RectTransform": {"anchorMin": [0, 0], "anchorMax": [0.15625, 1]}}}]})");
        Step(2);
    }

    // The pointer is moved to the start before the press, so that the jump there is not part of
    // the drag. Moving, pressing and releasing each get their own frame.
    void Drag(Vec2 from, Vec2 to) {
        Send({MouseMoveEvent{from}});
        Send({MouseButtonEvent{MouseButton::Left, true, from}});
        Send({MouseMoveEvent{to}});
        Step(3); // A resting pointer turns nothing further.
        Send({MouseButtonEvent{MouseButton::Left, false, to}});
    }
    // Euler angles may come back as 340 for a tilt of -20, so the tilt is made signed before it is
    // compared.
    [[nodiscard]] Vec3 Angles() const {
        return {SignedAngle(root->Require("Pivot").LocalEuler().x), root->LocalEuler().y, 0};
    }
    // Zooming is smoothed, so the distance is read after 30 frames. The camera sits behind the
    // pivot on negative z, hence the sign.
    float SettledDistance() {
        Step(30);
        return -root->Require("Pivot/Camera").LocalPosition().z;
    }

    // Without smoothing a turn is complete in the frame of its input, which allows exact angles in
    // the tests. The rig pointer is initialised from this member and has to stay below it.
    SceneObject* root = Spawn(R"({"components": {"FreeLookCam": {"m_RotateSmoothing": 0, "m_TargetDistance": 2.5}},
        "children": [{"name": "Pivot", "children": [{"name": "Camera", "components": {"Camera": {}}}]}]})");
    GM::FreeLookCam* rig = root->Get<GM::FreeLookCam>();
};

TEST_F(FreeLookTest, ADragTurnsItWithinItsTiltUnlessItBeganOnTheUI) {
    // Begins on the panel and ends off it, so the whole drag is ignored.
    Drag({100, 300}, {500, 300});
    EXPECT_THAT(Angles(), IsNear(Vec3(0)));
    // 4 pixels make one degree: 80 across turn by 20, and -40 in y tilt by 10.
    Drag({600, 300}, {680, 260});
    EXPECT_THAT(Angles(), IsNear(Vec3(10, 20, 0)));
    rig->SetLookAngleRange(60, 0);
    // Counts although it ends on the panel, because it began beside it. 80 pixels back undo the
    // turn of 20; the 600 in y would take the tilt to -140, but the new range stops it at 0.
    Drag({220, 100}, {140, 700});
    EXPECT_THAT(Angles(), IsNear(Vec3(0, 0, 0)));
}

TEST_F(FreeLookTest, WheelAndPinchZoomOneStepAFrameAndNotOverTheUI) {
    Send({MouseMoveEvent{{100, 300}}, WheelEvent{{0, 1}}});
    EXPECT_NEAR(SettledDistance(), 2.5F, 1e-3F);
    // Seven notches in one frame still make a single step of 0.2, from 2.5 to 2.3.
    Send({MouseMoveEvent{{600, 300}}, WheelEvent{{0, 7}}});
    EXPECT_NEAR(SettledDistance(), 2.3F, 1e-3F);

    Send({TouchEvent{5, TouchPhase::Began, {500, 300}}, TouchEvent{6, TouchPhase::Began, {800, 300}}});
    // The fingers close from 300 to 200 pixels apart, which is one step outwards, back to 2.5.
    Send({TouchEvent{6, TouchPhase::Moved, {700, 300}}});
    EXPECT_NEAR(SettledDistance(), 2.5F, 1e-3F) << "resting fingers zoom no further";
    // Nine moves in nine frames would add 1.8 and reach 4.3, so the 3 expected below is the upper
    // limit of the distance. The fingers end 610 - 500 = 110 apart, the number in the log.
    for (float x = 690; x > 600; x -= 10) {
        Send({TouchEvent{6, TouchPhase::Moved, {x, 300}}});
    }
    Send({TouchEvent{6, TouchPhase::Ended, {610, 300}}});
    EXPECT_NEAR(SettledDistance(), 3, 1e-3F);
    EXPECT_TRUE(log.Contains("双指结束 : 110"));
}

TEST_F(FreeLookTest, AScriptedMoveMayStartTheNextAndLeavesADownwardTiltUsable) {
    std::string arrivals;
    // Replaced before a frame has passed, so its callback must not be heard.
    rig->AddMovementTask(10, 10, 1, [&] { arrivals += "replaced "; });
    rig->AddMovementTask(180, 45, 1.3F, [&] {
        arrivals += "first ";
        EXPECT_THAT(Angles(), IsNear(Vec3(45, 180, 0)));
        // Started from inside the callback of the move that is just ending; finishing the old move
        // must not wipe out the new one.
        rig->AddMovementTask(90, -20, 2, [&] { arrivals += "second"; });
    });
    StepSeconds(1);
    EXPECT_EQ(arrivals, "first second");
    // Four pixels turn by one degree, from 90 to 91. The tilt must stay at -20: if it were read
    // back as 340, the tilt limits would make it jump.
    Drag({600, 300}, {604, 300});
    EXPECT_THAT(Angles(), IsNear(Vec3(-20, 91, 0)));
}

TEST_F(FreeLookTest, AMoveTakesItsFieldOfViewAlongAndAPlainOneGoesBackToTheCamerasOwn) {
    const Camera& camera = *root->Require<Camera>("Pivot/Camera");
    const float own = camera.FieldOfView();
    std::optional<float> arrivedWith;
    // The view has to be exactly 75 when the callback runs, not merely close to it. The optional
    // stays empty, and the check fails, if the move never arrives.
    rig->AddMovementTask(180, 45, 1.3F, 75, [&] { arrivedWith = camera.FieldOfView(); });
    StepSeconds(1);
    EXPECT_EQ(arrivedWith, 75);
    rig->AddMovementTask(0, 30, 2.25F, [&] { arrivedWith = camera.FieldOfView(); });
    StepSeconds(1);
    EXPECT_EQ(arrivedWith, own);

    rig->SetViewFOV(40);
    EXPECT_EQ(camera.FieldOfView(), 40);
    rig->SetViewFOV(std::nullopt);
    EXPECT_EQ(camera.FieldOfView(), own);
}

using CaptureTest = AppSceneTest;

TEST_F(CaptureTest, HoldsExactlyTheRectanglesPixelsAndIsClearOffTheScreen) {
    auto* capture = Spawn(R"({"components": {"ScreenCaptureCamera": {}}, "children": [
        {"name": "Camera", "components": {"Camera": {"background": "#0000FF", "enabled": false}}},
        {"components": {"Canvas": {"mode": "Camera", "camera": "../Camera"}, "CanvasScaler": {}}}]})")
                        ->Get<GM::ScreenCaptureCamera>();
    SceneObject* panel = Spawn(R"({"components": {"Canvas": {}}, "children": [
        {"name": "Frame", "components": {"RectTransform": {}}, "children": [{"components": {"Image": {"color": "#FF0000"},
            "RectTransform": {"anchorMin": [0, 0], "anchorMax": [0.25, 0.5]}}}]}]})");
    auto& frame = *panel->Require<UI::RectTransform>("Frame");
    frame.SetAnchors(Vec2(0.5F), Vec2(0.5F));
    frame.SetSize({400, 300});
    // The frame's centre is at 640 + 500 = 1140, so it spans x from 940 to 1340 on a screen 1280
    // wide. The last 60 of its 400 columns lie outside, and column 340 is the first clear one.
    frame.SetAnchoredPosition({500, -50});
    std::shared_ptr<Texture> picture;
    capture->CaptureComplete.Add([&](const auto& taken) {
        picture = taken;
        // Switching the capturer off in its own event is part of the test, as the cleaning up
        // checked at the end must happen all the same.
        capture->Owner().SetActive(false);
    });

    capture->ScreenCapture(frame);
    EXPECT_EQ(picture, nullptr);
    Step();
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->Size(), glm::ivec2(400, 300));
    // The red image covers a quarter of 400 by half of 300, that is columns 0 to 99 and rows 0 to
    // 149. The points lie on both sides of each edge, so a shift by one pixel shows.
    const std::pair<glm::ivec2, Pixel> expected[] = {{{0, 0}, {255, 0, 0, 255}},     {{99, 149}, {255, 0, 0, 255}},
                                                     {{100, 149}, {0, 0, 255, 255}}, {{99, 150}, {0, 0, 255, 255}},
                                                     {{339, 299}, {0, 0, 255, 255}}, {{340, 299}, {0, 0, 0, 0}}};
    for (const auto& [at, pixel] : expected) {
        EXPECT_EQ(picture->Pixels().At(at.x, at.y), pixel) << at.x << ", " << at.y;
    }
    EXPECT_EQ(capture->Owner().Child(1)->ChildCount(), 0);
}

} // namespace
} // namespace Testing

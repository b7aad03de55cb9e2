/*
 * Checks what canvases draw and what the pointer hits, by comparing single pixels of a picture
 * with hit tests at the same points. Most tests show a small tree of UI objects from JSON, take a
 * screenshot, change one thing and look again. The last two place canvases by a camera, one
 * rendering into a target of its own and one seen in the world.
 */
#include "engine/ui/Canvas.h"

#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderTarget.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "tests/engine/ui/support/UITest.h"

namespace Engine::UI {
namespace {

using CanvasTest = Testing::UITest;

const Pixel kBlack{0, 0, 0, 255};
const Pixel kRed{255, 0, 0, 255};
const Pixel kGreen{0, 255, 0, 255};
const Pixel kWhite{255};

TEST_F(CanvasTest, WhatIsDrawnInFrontIsHitFirst) {
    // Late comes after Early and would cover it, but Early's own canvas with sorting order 5 puts
    // it in front. With order -1 it falls behind.
    SceneObject& panel = Show(R"({"children": [
        {"name": "Early", "components": {"Canvas": {"overrideSorting": true, "sortingOrder": 5}, "Image": {"color": "#FF0000"}}},
        {"name": "Late", "components": {"Image": {"color": "#00FF00"}}}]})");
    EXPECT_EQ(Screenshot().At(400, 300), kRed);
    EXPECT_EQ(EventSystem::HitTest({400, 300}), panel.Find("Early"));

    panel.Require<Canvas>("Early")->SetSortingOrder(-1);
    EXPECT_EQ(Screenshot().At(400, 300), kGreen);
    EXPECT_EQ(EventSystem::HitTest({400, 300}), panel.Find("Late"));

    DestroyImmediate(panel.Find("Late"));
    EXPECT_EQ(Screenshot().At(400, 300), kRed);
}

TEST_F(CanvasTest, AGroupReachesIntoNestedCanvases) {
    SceneObject& panel = Show(R"({"components": {"CanvasGroup": {}},
        "children": [{"name": "Inner", "components": {"Canvas": {"overrideSorting": true}, "Image": {}}}]})");
    EXPECT_EQ(Screenshot().At(1, 1), kWhite);
    auto* group = panel.Get<CanvasGroup>();
    group->SetAlpha(0.5F);
    // White at half alpha over black gives about 128.
    EXPECT_NEAR(Screenshot().At(1, 1).r, 128, 2);
    group->SetAlpha(0);
    // Alpha 0 hides the object and empties its visible rectangle, yet it still takes the pointer
    // until blocksRaycasts is off.
    EXPECT_EQ(EventSystem::HitTest({1, 1}), panel.Find("Inner"));
    EXPECT_FALSE(panel.Require<RectTransform>("Inner")->VisibleScreenRect());
    group->SetBlocksRaycasts(false);
    EXPECT_EQ(EventSystem::HitTest({1, 1}), nullptr);
}

TEST_F(CanvasTest, AMaskCutsThePictureAndThePointer) {
    SceneObject& window = Show(R"({"components": {"RectTransform": {"size": 100}, "Mask": {}},
        "children": [{"name": "Big", "components": {"RectTransform": {"size": 400}, "Image": {}}}]})");
    const Bitmap picture = Screenshot();
    // The window is 100 wide around x 400, so it covers 350 to 449 and pixel 450 is the first
    // outside.
    EXPECT_EQ(picture.At(449, 300), kWhite);
    EXPECT_EQ(picture.At(450, 300), kBlack);
    EXPECT_EQ(EventSystem::HitTest({449, 300}), window.Find("Big"));
    EXPECT_EQ(EventSystem::HitTest({451, 300}), nullptr);
    EXPECT_EQ(window.Require<RectTransform>("Big")->VisibleScreenRect(), (Rect{350, 250, 100, 100}));
}

TEST_F(CanvasTest, AnImageIsSlicedOrFilled) {
    Bitmap frame(12, 12, kRed);
    for (int i = 0; i < 16; ++i) {
        // Fills the middle 4 by 4 pixels, 4 to 7 each way, which leaves a red border 4 wide.
        frame.Set(4 + i % 4, 4 + i / 4, kGreen);
    }
    auto* image = Show(R"({"components": {"RectTransform": {"size": 400}, "Image": {"border": 4}}})").Get<Image>();
    image->SetSprite(std::make_shared<Texture>(frame));
    Bitmap picture = Screenshot();
    // The image spans 200 to 600. Sliced, its border stays 4 pixels wide and ends at 204;
    // stretched evenly it would be 400 * 4 / 12 = 133 wide and cover 260 too.
    EXPECT_EQ(picture.At(202, 300), kRed);
    EXPECT_EQ(picture.At(260, 300), kGreen) << "stretched evenly, the border would reach this far";

    image->SetOverrideSprite(std::make_shared<Texture>(Bitmap(1, 1, kWhite)));
    image->SetFillMethod(Fill::Radial);
    // 0.375 of a turn is 135 degrees, swept from the middle of the high-y side towards larger x.
    // Seen from the centre, (560, 160) lies at about 131 degrees and is filled, (540, 140) at
    // about 139 and is not. (390, 490) is just short of the start.
    image->SetFillAmount(0.375F);
    picture = Screenshot();
    EXPECT_EQ(picture.At(590, 490), kWhite);
    EXPECT_EQ(picture.At(560, 160), kWhite);
    EXPECT_EQ(picture.At(540, 140), kBlack);
    EXPECT_EQ(picture.At(390, 490), kBlack);
}

TEST_F(CanvasTest, OnlyTheCanvasThatChangedIsRebuiltAndDrawsAreBatched) {
    const char* const json = R"({"components": {"Canvas": {"overrideSorting": true}, "VerticalLayout": {}}})";
    SceneObject& still = Show(json);
    SceneObject& busy = Show(json);
    for (int i = 0; i < 10; ++i) {
        Spawn(R"({"components": {"RectTransform": {"size": 50}, "Image": {}, "Button": {}},
                  "children": [{"components": {"Text": {"text": "鼓"}}}]})",
              &still);
    }
    Step();
    std::ignore = Screenshot();
    // Ten buttons, each an image and a text, must share draws to stay within 3.
    EXPECT_LE(Use<Graphics>().LastCounts().drawCalls, 3);

    const auto counts = [&] {
        return std::pair(canvas->Get<Canvas>()->RebuildCount(), still.Get<Canvas>()->RebuildCount());
    };
    // Taken after a step and a screenshot, so the rebuilds of the first layout are already in the
    // count.
    const auto before = counts();
    Step(3);
    std::ignore = Screenshot();
    EXPECT_EQ(counts(), before);

    busy.Add<Image>()->SetColor({1, 0, 0});
    EXPECT_EQ(Screenshot().At(400, 300), kRed);
    EXPECT_EQ(counts().second, before.second);
}

TEST_F(CanvasTest, ACameraCanvasIsLaidOutForTheTargetWithinTheRender) {
    // The camera is disabled, so the poster is drawn by the explicit Render call. No step comes
    // between activating the poster and that call, so the layout has to happen within it.
    SceneObject& rig =
        *Spawn(R"({"position": [5, 6, 7], "rotation": [20, 30, 0], "components": {"Camera": {"enabled": false}},
        "children": [{"name": "Poster", "active": false, "components": {"Canvas": {"mode": "Camera", "camera": ".."}},
            "children": [{"components": {"RectTransform": {"anchor": "TopRight", "size": 20}, "Image": {"color": "#FF0000"}}}]}]})");
    rig.Find("Poster")->SetActive(true);
    RenderTarget target(100, 200);
    rig.Get<Camera>()->Render(target);
    const Bitmap picture = target.ReadPixels();
    // In the 100 by 200 target a square of 20 at the top right begins at x 80 and y 180. Laid out
    // for the window's size it would miss these pixels.
    EXPECT_EQ(picture.At(81, 181), kRed);
    EXPECT_EQ(picture.At(78, 181), kBlack);
    EXPECT_EQ(picture.At(81, 178), kBlack);
}

TEST_F(CanvasTest, AWorldCanvasIsSeenAndHitThroughTheCamera) {
    Spawn(R"({"tag": "MainCamera", "position": [0, 0, -10], "components": {"Camera": {}}})");
    SceneObject& sign = *Spawn(R"({"position": [3, 0, 0], "rotation": [0, 30, 0], "scale": 0.01,
        "components": {"RectTransform": {"size": 200}, "Canvas": {"mode": "World"}, "Image": {"color": "#00FF00"}}})");
    Spawn(R"({"position": [-3, 0, 0], "components": {"WorldText": {"text": "█", "size": 2, "color": "#FF0000"}}})");
    const Vec2 middle = Testing::MiddleOf(sign);
    // The sign is 3 units off centre at distance 10, where a unit is about 52 pixels: 400 + 156 =
    // 556. The text at -3 mirrors it at 244.
    EXPECT_NEAR(middle.x, 556, 6);
    const Bitmap picture = Screenshot();
    EXPECT_EQ(picture.At(556, 300), kGreen);
    EXPECT_EQ(picture.At(244, 300), kRed);
    EXPECT_EQ(EventSystem::HitTest(middle), &sign);
    // The middle of the screen lies between the sign and the text, so nothing is there to hit.
    EXPECT_EQ(EventSystem::HitTest({400, 300}), nullptr);
}

} // namespace
} // namespace Engine::UI

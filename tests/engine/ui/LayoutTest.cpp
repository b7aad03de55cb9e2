/*
 * Checks the rectangles that anchors, margins, layout groups and fitters work out, mostly as whole
 * screen pixels. Objects are made from JSON under an 800 x 600 canvas and read back through Place,
 * so a failure shows the whole box. Several tests change something after the first layout, to see
 * that the result is worked out anew or left alone.
 */
#include "engine/ui/Layout.h"

#include "base/Format.h"
#include "engine/scene/Screen.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/support/UITest.h"

namespace Engine::UI {
namespace {

class LayoutTest : public Testing::UITest {
protected:
    /// Left, bottom, width and height, in whole pixels.
    static std::array<long, 4> Place(const SceneObject& object, std::string_view path = {}) {
        const Rect rect = object.Require<RectTransform>(path)->ScreenRect();
        return {std::lround(rect.x), std::lround(rect.y), std::lround(rect.width), std::lround(rect.height)};
    }
    using Box = std::array<long, 4>;
};

TEST_F(LayoutTest, ShorthandsPlaceARectangleAndSurviveCopying) {
    // Margins run left, top, right, bottom: [10, 20, 30, 40] leaves 800 - 10 - 30 = 760 by 600 -
    // 20 - 40 = 540 at (10, 40). A corner anchor takes the pivot with it, so TopRight with [-10,
    // -20] puts the right edge at 790 and the top at 580.
    const std::pair<const char*, Box> cases[] = {
        {R"({})", {0, 0, 800, 600}},
        {R"({"size": [200, 100]})", {300, 250, 200, 100}},
        {R"({"margin": [10, 20, 30, 40]})", {10, 40, 760, 540}},
        {R"({"anchor": "TopRight", "size": 100, "position": [-10, -20]})", {690, 480, 100, 100}},
        {R"({"anchor": "StretchTop", "height": 50, "margin": [30, 0], "position": [0, -5]})", {30, 545, 740, 50}},
        {R"({"anchorMin": [0.5, 0], "anchorMax": [1, 0.5], "margin": 10, "pivot": 0})", {410, 10, 380, 280}},
    };
    for (const auto& [fields, expected] : cases) {
        SceneObject& object = Show(Base::Format(R"({{"components": {{"RectTransform": {0}}}}})", fields));
        EXPECT_EQ(Place(object), expected) << fields;
        // The copy is read without a frame stepped in between.
        EXPECT_EQ(Place(*Instantiate(object, canvas)), expected) << fields;
    }
}

TEST_F(LayoutTest, ANestedTemplateCanBeAnchoredAnew) {
    WriteAsset("Assets/Chip.template",
               R"({"components": {"RectTransform": {"size": [200, 100], "position": [5, 5]}}})");
    const SceneObject& row = Show(R"({"children": [
        {"name": "A", "template": "Assets/Chip.template", "components": {"RectTransform": {"anchor": "BottomLeft"}}},
        {"name": "B", "template": "Assets/Chip.template", "components": {"RectTransform": {"anchor": "StretchBottom"}}}]})");
    // A new anchor sets aside the template's position of [5, 5], which was meant for the old one.
    // The size stays, except along a stretched axis, where the parent's 800 takes its place.
    EXPECT_EQ(Place(row, "A"), (Box{0, 0, 200, 100}));
    EXPECT_EQ(Place(row, "B"), (Box{0, 0, 800, 100}));
}

TEST_F(LayoutTest, AnObjectMovedInScreenPixelsStaysThereAndThenFollowsItsAnchor) {
    canvas->Add<CanvasScaler>()->SetReferenceResolution({1600, 1200});
    SceneObject& handle =
        Show(R"({"components": {"RectTransform": {"anchor": "TopRight", "pivot": 0.5, "size": 40}}})");
    handle.SetPosition({700, 100, 0});
    Step();
    EXPECT_EQ(Place(handle), (Box{690, 90, 20, 20}));
    // A unit is half a pixel here, 800 / 1600. From the top right corner the handle is 100 pixels
    // left and 500 down, which makes -200 and -1000 units.
    EXPECT_EQ(handle.Get<RectTransform>()->AnchoredPosition(), Vec2(-200, -1000));

    // The scale stays at 600 / 1200 = 0.5, so the handle keeps its 100 pixels from the right edge
    // and moves to 1000 - 100 = 900.
    Screen::SetSize(1000, 600);
    Step();
    EXPECT_EQ(handle.Position(), Vec3(900, 100, 0));
}

TEST_F(LayoutTest, APanelMadeAsideKeepsItsInnerCanvasInPlace) {
    SceneObject& panel = *Spawn(R"({"components": {"RectTransform": {}}, "children": [
        {"name": "List", "components": {"RectTransform": {"anchor": "TopLeft", "size": 50}, "Canvas": {"overrideSorting": true}}}]})");
    Step();
    // The inner canvas has lived a frame with no canvas above it, and must still have its own
    // anchor and size when the panel joins one.
    panel.SetParent(canvas, Keep::LocalPose);
    EXPECT_EQ(Place(panel, "List"), (Box{0, 550, 50, 50}));
}

TEST_F(LayoutTest, ARowSharesItsRoomAndPassesOverHiddenChildren) {
    SceneObject& row = Show(R"({
        "components": {"RectTransform": {"anchor": "BottomLeft", "size": [500, 100]},
                       "HorizontalLayout": {"padding": 10, "spacing": 20, "align": "Left"}},
        "children": [
            {"name": "A", "components": {"RectTransform": {"size": [100, 40]}}},
            {"name": "Frame", "components": {"RectTransform": {}, "LayoutElement": {"ignore": true}}},
            {"name": "B", "components": {"RectTransform": {"height": 80}, "LayoutElement": {"flex": 1}}}]})");
    EXPECT_EQ(Place(row, "A"), (Box{10, 30, 100, 40}));
    // B begins at 10 + 100 + 20 = 130 and takes what is left before the padding, 490 - 130 = 360.
    // Frame is ignored, so it costs no spacing and fills the row.
    EXPECT_EQ(Place(row, "B"), (Box{130, 10, 360, 80}));
    EXPECT_EQ(Place(row, "Frame"), (Box{0, 0, 500, 100}));

    row.Get<HorizontalLayout>()->SetEnabled(false);
    row.Find("A")->SetActive(false);
    Step();
    // With the layout off, hiding A must not move B. Once it is on again, B has the whole 500 - 20
    // = 480.
    EXPECT_EQ(Place(row, "B"), (Box{130, 10, 360, 80}));
    row.Get<HorizontalLayout>()->SetEnabled(true);
    Step();
    EXPECT_EQ(Place(row, "B"), (Box{10, 10, 480, 80}));
}

TEST_F(LayoutTest, AColumnGrowsWithItsWrappedTextInOnePass) {
    SceneObject& column = Show(R"({
        "components": {"RectTransform": {"anchor": "TopLeft", "width": 100}, "VerticalLayout": {"stretch": true},
                       "ContentFitter": {"height": true}},
        "children": [
            {"name": "Text", "components": {"Text": {"size": 25}, "ContentFitter": {"height": true}}},
            {"name": "Grid", "components": {"GridLayout": {"cell": 40, "spacing": 10}, "ContentFitter": {"height": true}},
             "children": [{"components": {"Image": {}}}, {"components": {"Image": {}}}, {"name": "C", "components": {"Image": {}}}]}]})");
    column.Require<Text>("Text")->SetText("铜鼓铜鼓铜鼓铜鼓铜");
    // One call has to settle widths before heights. Four characters of 25 fit in 100, so nine make
    // three lines of 30; two cells fit in a row, so three make 40 + 10 + 40 = 90. The column is
    // 180 high.
    column.Get<RectTransform>()->UpdateLayout();
    EXPECT_EQ(Place(column, "Text"), (Box{0, 510, 100, 90}));
    EXPECT_EQ(Place(column, "Grid/C"), (Box{0, 420, 40, 40}));
    EXPECT_EQ(Place(column), (Box{0, 420, 100, 180}));
}

TEST_F(LayoutTest, AnAspectFitterCoversOrFitsItsParent) {
    // Covering keeps the height of 600 and spills 200 over each side; fitting keeps the width of
    // 800 and leaves 100 above and below.
    EXPECT_EQ(Place(Show(R"({"components": {"AspectFitter": {"ratio": 2}}})")), (Box{-200, 0, 1200, 600}));
    EXPECT_EQ(Place(Show(R"({"components": {"AspectFitter": {"ratio": 2, "mode": "FitInParent"}}})")),
              (Box{0, 100, 800, 400}));
}

} // namespace
} // namespace Engine::UI

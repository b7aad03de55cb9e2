/*
 * Spawns the battle panel and the hotspot panel on screens of three widths, fills them in turn
 * with the shipped texts, and checks the rectangles that result. The fixture registers the types,
 * mounts the content and sets the screen size before a test body spawns anything. Each round then
 * changes the text, steps three frames and only then measures, so the rectangles belong to the
 * text just set. Both tests end a round with the same check on the scroll view, and their height
 * limits are shares of the screen's 720 lines.
 */
#include "app/battle/Types.h"
#include "app/battle/panels/BattlePanel.h"
#include "app/ui/Types.h"
#include "base/File.h"
#include "base/Format.h"
#include "engine/Types.h"
#include "engine/scene/Screen.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/engine/support/EngineTest.h"
#include "tests/support/Folders.h"

#include <nlohmann/json.hpp>

#include <iostream>

namespace GM {
namespace {

using Engine::Rect;
using Engine::SceneObject;

/// A screen shape that visitors have, 720 lines high.
struct Shape {
    int width = 0;
    const char* name = "";
};
constexpr int kLines = 720;

/// The "Content" of each entry of one of the battle's texts, as it ships.
std::vector<std::string> Contents(std::string_view text) {
    const auto entries = nlohmann::json::parse(
        Base::File::ReadText(Testing::SourceFolder() / Base::Format("content/Assets/GameMain/Configs/{0}.txt", text)));
    std::vector<std::string> contents;
    for (const auto& entry : entries) {
        // A missing "Content" or one that is not a string throws here, so a malformed entry fails
        // the test instead of being measured as an empty card.
        contents.push_back(entry.at("Content").get<std::string>());
    }
    return contents;
}

/// The battle's cards, laid out on a screen of one shape with the texts that they ship with.
class BattleCardsTest : public Testing::EngineTest, public testing::WithParamInterface<Shape> {
protected:
    BattleCardsTest() {
        Engine::RegisterTypes();
        RegisterUITypes();
        RegisterBattleTypes();
        MountContent();
        // GoogleTest sets the parameter before it constructs the fixture, so GetParam() is already
        // valid here.
        Engine::Screen::SetSize(GetParam().width, kLines);
    }

    static Rect RectOf(SceneObject& root, std::string_view path) {
        return root.Require<Engine::UI::RectTransform>(path)->ScreenRect();
    }

    /// A text in a scroll view either fits in its view whole, or the view's bar shows that it runs on.
    static void ExpectWholeOrScrolling(SceneObject& view, std::string_view text, std::string_view bar,
                                       const std::string& what) {
        const Rect window = RectOf(view, "Viewport");
        const Rect content = RectOf(view, text);
        // Half a pixel of slack absorbs fractional layout: in a 400 px window, content of 400.4 px
        // fits, but 401 px needs the bar.
        const bool fits = content.height <= window.height + 0.5F;
        const std::optional<Rect> shown =
            view.Require<Engine::UI::RectTransform>(Base::Format("{0}/Track/Handle", bar))->VisibleScreenRect();
        std::cout << what << ": " << content.height << " of " << window.height << " px, bar "
                  << (shown ? "shown" : "hidden") << "\n";
        EXPECT_TRUE(fits || shown) << what << ": cut off, with nothing to show that it scrolls";
    }
};

TEST_P(BattleCardsTest, TheIntroductionUsesTheHeightThereIsAndShowsWhenItsTextRunsOn) {
    SceneObject* screen = Spawn(R"({"template": "Assets/GameMain/UI/Common/Screen.template", "children": [
        {"name": "Panel", "template": "Assets/GameMain/UI/BattlePanel.template"}]})");
    auto* panel = screen->Require<BattlePanel>("Panel");
    SceneObject& page = panel->Owner().Require("IntroducePanel");
    const std::vector<std::string> introductions = Contents("BattleIntroduce");
    // Has to be an ASSERT: the loop below indexes entries 0 to 4 unchecked, and an EXPECT would
    // let it read past the end.
    ASSERT_GE(introductions.size(), 5U);
    for (int battle = 0; battle < 5; ++battle) {
        panel->InitIntroduce(battle, "标题", introductions[battle]);
        Step(3);
        const Rect card = RectOf(page, "main");
        const Rect button = RectOf(page, "Button_Hide");
        const std::string what = Base::Format("battle {0}", battle + 1);
        // From near the top of the screen down to its button, which stays on the screen below it.
        EXPECT_GE(card.Max().y, kLines * 0.93F) << what << ": room left above the card";
        // Screen y grows upwards, so this is the card's bottom edge less the button's top. The
        // limit is 43.2 px: a card ending at 100 over a button reaching 60 leaves 40 and passes.
        EXPECT_LE(card.y - button.Max().y, kLines * 0.06F) << what << ": room left between the card and its button";
        EXPECT_GE(button.y, 0) << what;
        ExpectWholeOrScrolling(page.Require("main/scroll_Introduce"), "Viewport/Text_Introduce", "Scrollbar", what);
    }
}

TEST_P(BattleCardsTest, AHotspotsCardUsesTheHeightThereIsAndShowsWhenItsTextRunsOn) {
    SceneObject* screen = Spawn(R"({"template": "Assets/GameMain/UI/Common/Screen.template", "children": [
        {"name": "Panel", "template": "Assets/GameMain/UI/HotspotPanel.template"}]})");
    SceneObject& main = screen->Require("Panel/bg/main");
    int count = 0;
    for (const std::string& content : Contents("HotspotInfo")) {
        main.Require<Engine::UI::Text>("Scroll View/Viewport/Content/Text")->SetText(content);
        Step(3);
        const Rect card = main.Require<Engine::UI::RectTransform>()->ScreenRect();
        const Rect page = RectOf(main, "playArea"); // Where the hotspot's page is shown.
        const std::string what = Base::Format("hotspot {0}", ++count);
        // At 720 lines the card needs at least 612 px, and the page inside it 518.4 px.
        EXPECT_GE(card.height, kLines * 0.85F) << what << ": room left above and below the card";
        EXPECT_GE(page.height, kLines * 0.72F) << what << ": room left above and below the page";
        ExpectWholeOrScrolling(main.Require("Scroll View"), "Viewport/Content", "Scrollbar", what);
    }
}

// The strings become part of the test names, where GoogleTest accepts only letters, digits and
// underscores, hence "16x9" and not "16:9".
INSTANTIATE_TEST_SUITE_P(Shapes, BattleCardsTest,
                         testing::Values(Shape{1280, "16x9"}, Shape{1600, "20x9"}, Shape{960, "4x3"}),
                         [](const auto& shown) { return std::string(shown.param.name); });

} // namespace
} // namespace GM

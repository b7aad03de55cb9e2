/*
 * Tests widgets that present content over time or reshape it: a picture sequence, a scrolling
 * text, letter spacing, line breaks around punctuation and a cropped background. The timed ones
 * are sampled after exact spans of simulated time, so consecutive checks build on the time already
 * passed. The text ones compare the mesh or the final string. Files for the picture sequence are
 * written by the test itself, which lets it leave one out and supply it later.
 */
#include "app/ui/widgets/ImageAnimation.h"
#include "app/ui/widgets/ScrollTextTool.h"
#include "app/ui/widgets/TextTools.h"
#include "base/Format.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/ScrollView.h"
#include "tests/app/ui/widgets/WidgetsTest.h"

namespace GM {
namespace {

using Engine::UI::Text;
using testing::ElementsAre;
using ContentToolsTest = Testing::WidgetsTest;

TEST_F(ContentToolsTest, ThePictureSequenceHoldsAtAGapAndLoops) {
    const auto write = [this](int number) {
        WriteAsset(Base::Format("Assets/Resources/Size1024 50z/铜鼓BG_{0:D3}.png", number),
                   Base::AsText(Engine::Bitmap().EncodePng()));
    };
    // Stops at 49, so that the sequence runs into a missing file at 50.
    for (int number = 1; number < 50; ++number) {
        write(number);
    }
    const auto* image =
        Spawn(R"({"components": {"RawImage": {}, "ImageAnimation": {}}})", canvas)->Get<Engine::UI::RawImage>();
    const auto after = [&](float seconds) {
        StepSeconds(seconds);
        return image->GetTexture() ? image->GetTexture()->AssetName() : "";
    };
    EXPECT_EQ(after(0.05F), "");
    EXPECT_THAT(after(0.05F), testing::EndsWith("001.png"));
    // Held weakly so that the test does not keep the picture alive: once the second is shown, the
    // first must have been released.
    const std::weak_ptr first = image->GetTexture();
    EXPECT_THAT(after(0.1F), testing::EndsWith("002.png"));
    EXPECT_TRUE(first.expired());

    EXPECT_THAT(after(4.9F), testing::EndsWith("049.png"));
    // Until now the sequence has kept picture 49 on show and tried again, with an error for each
    // failure. Once the file exists it carries on with 50 and then wraps round to 1; the gap is
    // never skipped.
    write(50);
    EXPECT_THAT(after(0.2F), testing::EndsWith("050.png"));
    EXPECT_THAT(after(0.1F), testing::EndsWith("001.png"));
    EXPECT_THAT(log.TakeErrors(), testing::AllOf(testing::SizeIs(3), testing::Each("播放失败>> 49")));
}

class ScrollTextTest : public Testing::WidgetsTest {
protected:
    float PositionAfter(float seconds) {
        StepSeconds(seconds);
        return object.Get<Engine::UI::ScrollView>()->NormalizedPosition().y;
    }

    // Inverted vertical scrolling runs from a position of 1 down to 0.
    Engine::SceneObject& object = Show(R"({"template": "Assets/GameMain/UI/Common/ScrollText.template",
        "components": {"RectTransform": {"size": 100}, "ScrollTextTool": {"moveDir": "Ver", "inversion": true}},
        "overrides": {"Viewport/Content/Text": {"components": {"Text": {"text": "一二三四五六七八九十一二三四五六七八九十"}}}}})");
    ScrollTextTool& tool = *object.Get<ScrollTextTool>();
};

TEST_F(ScrollTextTest, ItRunsThroughInTheTimeGiven) {
    // After a delay of 2 seconds the text takes 20 - 5 = 15 seconds to run through, so 7.5 seconds
    // of scrolling bring it to 0.5.
    tool.Play(20, 2, 5);
    EXPECT_NEAR(PositionAfter(2), 1, 0.005);
    EXPECT_NEAR(PositionAfter(7.5F), 0.5, 0.005);
    tool.Pause();
    // Paused time does not count: the position stays at 0.5, and the remaining half still takes
    // 7.5 seconds after resuming.
    EXPECT_NEAR(PositionAfter(3), 0.5, 0.005);
    tool.Resume();
    EXPECT_NEAR(PositionAfter(10), 0, 0.005);

    tool.SetFields(Base::Value::Map({{"loop", true}}));
    // Here 4 - 5 would leave no time, so the full 4 seconds are used. With looping, 5 seconds are
    // one run and a quarter of the next, which is 0.75.
    tool.Play(4, 0, 5);
    EXPECT_NEAR(PositionAfter(5), 0.75, 0.02);
}

TEST_F(ScrollTextTest, TheEndOfTheDelayOverridesNeitherAPauseNorANewText) {
    tool.Play(10, 2, 0);
    StepSeconds(1);
    // Pauses inside the delay, which would end a second later. Its end must not set the text
    // moving; the same holds for Init in the second half.
    tool.Pause();
    EXPECT_NEAR(PositionAfter(3), 1, 0.001);

    tool.Play(10, 2, 0);
    StepSeconds(1);
    tool.Init();
    EXPECT_NEAR(PositionAfter(3), 1, 0.001);
}

TEST_F(ContentToolsTest, SpacingKeepsTheAlignmentOfEachLine) {
    Engine::SceneObject& object =
        Show(R"({"components": {"Text": {"text": "一二三四\n五六七"}, "TextSpacing": {"spacing": 2}}})");
    const auto shifts = [&](Engine::UI::Align align) {
        Text& text = *object.Get<Text>();
        text.SetAlignment(align);
        // Taken as a copy, because the same text is laid out again below without spacing and the
        // two are subtracted.
        const auto spaced = text.Mesh(1).vertices;
        object.Get<TextSpacing>()->SetEnabled(false);
        std::vector<float> result;
        // Index 4 is the line break and is left out. A character has four vertices, and the same
        // corner of each is compared.
        for (const std::size_t character : {0, 1, 2, 3, 5, 6, 7}) {
            result.push_back(spaced[character * 4 + 3].position.x -
                             text.Mesh(1).vertices[character * 4 + 3].position.x);
        }
        object.Get<TextSpacing>()->SetEnabled(true);
        return result;
    };
    // Four characters have three gaps of 2, so the line grows by 6. Centred, it moves by 3 to
    // either side; aligned right, its last character stays put. The line of three grows by 4.
    EXPECT_THAT(shifts(Engine::UI::Align::Top), ElementsAre(-3, -1, 1, 3, -2, 0, 2));
    EXPECT_THAT(shifts(Engine::UI::Align::Right), ElementsAre(-6, -4, -2, 0, -4, -2, 0));
}

TEST_F(ContentToolsTest, AMarkTakesACharacterDownWithItOrIsGivenUpOn) {
    // 82 units hold four characters of size 20, so the fifth would open a new line.
    Text& text = *Show(R"({"components": {"RectTransform": {"size": 82}, "Text": {"size": 20}}})").Get<Text>();
    // In the first case 《 would begin the second line, so 四 goes down with it. In the second,
    // moving 二 and then 三 mends two lines in turn. The last two are left alone: there is no
    // character before the mark, or taking it would empty its line.
    const std::pair<const char*, const char*> cases[] = {
        {"一二三四《五》", "一二三\n四《五》"},
        {"一二\n，三\n。", "一\n二，\n三。"},
        {"\n，", "\n，"},
        {"一\n，", "一\n，"},
    };
    for (const auto& [before, after] : cases) {
        const Engine::RoutineHandle work = text.StartRoutine(TextSymbolTool::SymbolProcess(&text, before));
        Step(5);
        // The routine must have ended by itself within five frames, also where it gives up, and
        // not go on looking for a better break.
        EXPECT_FALSE(work.IsRunning());
        EXPECT_EQ(text.GetText(), after);
    }
}

TEST_F(ContentToolsTest, ABackgroundIsCroppedNotStretched) {
    const Engine::SceneObject& object = Show(
        R"({"components": {"Image": {"sprite": "Assets/GameMain/UI/Common/Backdrop.png"}, "BgPanelTool": {"bgMode": "等比裁切"}}})");
    // Rounded because a width kept in proportion need not be whole: 600 * 16 / 9 is 1066.67.
    EXPECT_EQ(glm::round(object.Get<Engine::UI::RectTransform>()->Size()), Engine::Vec2(1067, 600));
}

} // namespace
} // namespace GM

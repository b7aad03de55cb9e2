#include "base/Text.h"

#include "engine/scene/Assets.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Font.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/support/UITest.h"

namespace Engine::UI {
namespace {

class TextTest : public Testing::UITest {
protected:
    /// A white text, 20 to the em, at the top left of the screen.
    RichText& Label(std::string_view text, float width = 100) {
        auto& label = *Show(R"({"components": {"RectTransform": {"anchor": "TopLeft", "size": 100},
                                               "RichText": {"size": 20, "align": "TopLeft"}}})")
                           .Get<RichText>();
        label.Rectangle().SetSize(kAxisX, width);
        label.SetText(text);
        return label;
    }

    /// The box round the pixels of about that colour.
    static Rect InkOf(const Bitmap& picture, Pixel color) {
        Bounds bounds;
        for (int y = 0; y < picture.Height(); ++y) {
            for (int x = 0; x < picture.Width(); ++x) {
                if (glm::distance(Vec3(picture.At(x, y)), Vec3(color)) < 90) {
                    bounds.Include(Vec3(x, y, 0));
                }
            }
        }
        // Pixels are included by their lower left corner, so the far side needs one more: a single
        // pixel gives a box of 1 x 1, not an empty one.
        return bounds.IsEmpty() ? Rect() : Rect::FromMinMax(bounds.min, bounds.max + 1.0F);
    }
};

TEST_F(TextTest, LinesBreakWhereAReaderExpects) {
    // Starts count shown characters, without tags or bytes. A width of 102 holds five ideographs,
    // and 20 + 40 + 40 = 100 in the sized case. A number moves down whole, a word wider than the
    // line is cut, and a line break at the very end still opens a line.
    const std::pair<const char*, std::vector<std::size_t>> cases[] = {
        {"一二三四五六七", {0, 5}},
        {"一二三四五，六", {0, 4}}, // No line begins with a comma,
        {"一二三四《五》", {0, 4}}, // or ends with an opening bracket.
        {"一二三1934年", {0, 3}},
        {"big bronze", {0}},
        {"the bronze drum", {0, 11}},
        {"WWWWWWWW", {0, 5}},
        {"一\n\n二\n", {0, 2, 3, 5}},
        {"一<size=40>二三</size>四", {0, 3}},
        {"", {0}},
    };
    for (const auto& [text, starts] : cases) {
        EXPECT_EQ(Label(text, 102).LineStarts(), starts) << text;
    }
}

TEST_F(TextTest, WhatIsNoTagStaysAsWritten) {
    for (const char* text : {"1<2 and 3>2", "<color=nonsense>x", "x</size>", "<size=-4>x", "<size=nan>x", "<b", "<>"}) {
        EXPECT_EQ(Label(text).ShownText(), text);
    }
    // Tags may close out of order or not at all and still count as tags.
    EXPECT_EQ(Label("<b><color=red>a</b>b</color><u>c").ShownText(), "abc");
    EXPECT_EQ(Label("a\xFF").ShownText(), "a\uFFFD");
}

TEST_F(TextTest, MarkupColoursAndSizesThePixels) {
    Label("国<color=#FF0000><size=60>国</size></color>");
    const Bitmap picture = Screenshot();
    const Rect small = InkOf(picture, Pixel(255));
    const Rect large = InkOf(picture, {255, 0, 0, 255});
    // The small character covers x 0 to 20 and the large one 20 to 80, so their middles are 10 and
    // 50. The line is 60 * 1.2 = 72 high, with its middle 36 below the top.
    EXPECT_NEAR(small.Center().x, 10, 1.5);
    EXPECT_NEAR(large.Center().x, 50, 1.5);
    EXPECT_NEAR(large.Center().y, 600 - 36, 1.5) << "an ideograph sits in the middle of its line";
    EXPECT_NEAR(large.height / small.height, 3, 0.3);
}

TEST_F(TextTest, AScaledCanvasDrawsTheSamePixelsAsALargerSize) {
    RichText& label = Label("铜鼓", 200);
    label.SetFontSize(50);
    const Bitmap large = Screenshot();
    label.SetFontSize(20);
    // 800 / 320 = 2.5, and 20 * 2.5 = 50, the size drawn before.
    canvas->Add<CanvasScaler>()->SetReferenceResolution({320, 240});
    const Bitmap scaled = Screenshot();
    // Two blank pictures would be equal as well.
    ASSERT_FALSE(InkOf(large, Pixel(255)).IsEmpty());
    EXPECT_TRUE(std::ranges::equal(large.Data(), scaled.Data(), [](int a, int b) { return std::abs(a - b) <= 2; }));
}

TEST_F(TextTest, ItShrinksToFitAndIsOutlined) {
    Show(R"({"components": {"RectTransform": {"size": [200, 80]},
             "Text": {"text": "国国国国国", "size": 70, "minSize": 10, "wrap": false, "outline": 4, "outlineColor": "#00FF00"}}})");
    const Bitmap picture = Screenshot();
    const Rect ink = InkOf(picture, Pixel(255));
    // Five characters at 70 need 350, so they shrink to about 200 / 5 = 40. The outline adds 4 on
    // either side, hence the 8 below.
    EXPECT_THAT(ink.width, testing::AllOf(testing::Gt(175), testing::Le(200)));
    EXPECT_NEAR(InkOf(picture, {0, 255, 0, 255}).width, ink.width + 8, 2);
}

TEST_F(TextTest, ItShrinksRatherThanCutAWord) {
    Show(
        R"({"components": {"RectTransform": {"size": [200, 200]}, "Text": {"text": "Li2026", "size": 80, "minSize": 10}}})");
    // Cut in two at size 80, the word would leave ink on two lines and be taller than this.
    EXPECT_LT(InkOf(Screenshot(), Pixel(255)).height, 80);
}

TEST_F(TextTest, ALinkIsFoundOnEachOfItsLines) {
    RichText& label = Label("请阅读<link=\"privacy\">隐私政策</link>后");
    // The link covers the last two characters of the first line, x 60 to 100, and the first two of
    // the second, x 0 to 40. One box round both would wrongly take in x 50.
    EXPECT_EQ(label.LinkAt({70, 590}), "privacy");
    EXPECT_EQ(label.LinkAt({30, 565}), "privacy");
    EXPECT_EQ(label.LinkAt({50, 590}), std::nullopt);
    EXPECT_EQ(label.LinkAt({50, 565}), std::nullopt);
}

TEST_F(TextTest, AFullAtlasSpoilsNoText) {
    Label("国");
    const Bitmap before = Screenshot();
    RichText& filler = Label("");
    filler.SetFontSize(300);
    filler.Rectangle().SetAnchoredPosition({300, 0});
    // Eighty different characters at size 300 ask for some 80 * 300 * 300 = 7.2 million pixels of
    // glyphs. Building each mesh here makes them without drawing a frame. The first label is not
    // touched again, yet must look the same afterwards.
    for (char32_t code = U'鼎'; code < U'鼎' + 80; ++code) {
        filler.SetText(Base::Text::ToUtf8({&code, 1}));
        std::ignore = filler.Mesh(1);
    }
    filler.SetText("<color=red>国");
    const Bitmap after = Screenshot();
    EXPECT_EQ(InkOf(after, Pixel(255)), InkOf(before, Pixel(255)));
    EXPECT_GT(InkOf(after, {255, 0, 0, 255}).width, 200);
}

TEST_F(TextTest, ADamagedFontIsAnError) {
    const Base::Bytes whole = FolderStore(folder.Path()).Read("Assets/Body.ttc");
    for (const std::size_t length : {std::size_t{0}, std::size_t{100}, whole.size() / 2}) {
        EXPECT_THROW(Font(Base::Bytes(whole.begin(), whole.begin() + std::ptrdiff_t(length))), Base::Error) << length;
    }
}

} // namespace
} // namespace Engine::UI

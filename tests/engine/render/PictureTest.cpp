/*
 * Checks pixels on their way in and out: bitmaps through PNG, JPEG and raw rows, draw lists
 * through the overlay and the scene, and render targets through read-back. Row 0 is the bottom one
 * throughout, so the tests place colours by height to expose a flipped picture. DrawListTest is
 * itself the draw source: Graphics asks it for lists while a picture is made, and it answers with
 * its own two vectors, which a test edits beforehand.
 */
#include "engine/render/DrawList.h"
#include "engine/render/RenderTarget.h"
#include "tests/engine/render/RenderTest.h"

namespace Testing {
namespace {

using namespace Engine;

const Pixel kRed(255, 0, 0, 255);
const Pixel kGreen(0, 255, 0, 255);

/// Red below, green above.
Bitmap TwoBands(int side) {
    Bitmap bitmap(side, side, kRed);
    // Counts pixels row by row from the bottom: with a side of 32, green starts at index 512, the
    // first pixel of row 16.
    for (int index = side * side / 2; index < side * side; ++index) {
        bitmap.Set(index % side, index / side, kGreen);
    }
    return bitmap;
}

TEST(BitmapTest, SurvivesPngExactlyAndJpegNearly) {
    Bitmap original = TwoBands(32);
    // A nearly transparent pixel shows whether colour is kept unchanged beside a low alpha.
    original.Set(3, 0, {1, 2, 3, 4});
    EXPECT_TRUE(std::ranges::equal(Bitmap::Decode(original.EncodePng()).Data(), original.Data()));
    const Bitmap jpeg = Bitmap::Decode(original.EncodeJpeg());
    // Both samples keep clear of the odd pixel and of the seam at row 16, where JPEG may smear.
    EXPECT_THAT(jpeg.At(24, 4), IsColor(0xFF0000));
    EXPECT_THAT(jpeg.At(24, 28), IsColor(0x00FF00));
}

TEST(BitmapTest, RejectsFilesThatAreCutShortOrAreNoPictures) {
    for (const Base::Bytes& file : {TwoBands(32).EncodePng(), TwoBands(32).EncodeJpeg()}) {
        // Starts with an empty file. Cuts that lose four bytes or fewer are not tried; in a PNG
        // those are just the closing checksum.
        for (std::size_t length = 0; length + 4 < file.size(); ++length) {
            ASSERT_THAT([&] { return Bitmap::Decode({file.data(), length}, "Frog"); }, FailsWith("Frog: ")) << length;
        }
    }
    // The width is stored big-endian from byte 16, so the change below makes it 65536 + 2.
    Base::Bytes huge = TwoBands(2).EncodePng();
    huge[17] = 1; // The width's second byte.
    EXPECT_THAT([&] { return Bitmap::Decode(huge); }, FailsWith("too large"));
}

TEST(BitmapTest, WritesPaddedTopFirstRowsAndRefusesWhatDoesNotFit) {
    // Two rows of one pixel, six bytes apart: the 9s are padding, and the last row has none, so 6
    // + 4 = 10 bytes are enough. Read as BGRA, the first row is blue and goes on top.
    const Base::Bytes rows{255, 0, 0, 255, 9, 9, 0, 0, 255, 255};
    Bitmap bitmap(2, 2);
    bitmap.Write({1, 0}, {1, 2}, rows, 6, RowOrder::TopFirst, ChannelOrder::Bgra);
    EXPECT_THAT(bitmap.At(1, 1), IsColor(0x0000FF));
    EXPECT_THAT(bitmap.At(1, 0), IsColor(0xFF0000));
    // Two rows from y = 1 would end above the bitmap's top.
    EXPECT_THROW(bitmap.Write({1, 1}, {1, 2}, rows, 6, RowOrder::TopFirst), Base::Error);
    // A stride of 7 needs 7 + 4 = 11 bytes, one more than there are.
    EXPECT_THROW(bitmap.Write({0, 0}, {1, 2}, rows, 7, RowOrder::TopFirst), Base::Error);
}

class DrawListTest : public RenderTest, public DrawSource {
protected:
    DrawListTest() { Use<Graphics>().AddSource(this); }

    static void AddBox(DrawList& target, Rect box, Pixel color, const std::shared_ptr<Texture>& texture = {}) {
        std::vector<DrawVertex> corners;
        // The corners go round the box, and each uv also serves as its position within the box.
        for (const Vec2 uv : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)}) {
            corners.push_back({Vec3(box.Min() + uv * box.Size(), 0), uv, color});
        }
        target.AddQuads(texture, corners);
    }

    void CollectForCamera(const Camera&, glm::ivec2, std::vector<PlacedList>& lists) override { lists = inScene; }
    void CollectOverlay(glm::ivec2, std::vector<PlacedList>& lists) override { lists = overlay; }

    DrawList list;
    // Holds a pointer to the list, so what a test adds later is drawn without placing it again.
    std::vector<PlacedList> overlay{{&list}};
    std::vector<PlacedList> inScene;
};

TEST_F(DrawListTest, OverlayDrawsInOrderWithNoCameraAndFollowsChanges) {
    camera->SetEnabled(false);
    DrawList below;
    // Pushed last but ordered first, so the red must end up beneath the blue.
    overlay.push_back({.list = &below, .order = -1});
    AddBox(below, {0, 0, 50, 50}, kRed);
    AddBox(list, {25, 0, 50, 50}, {0, 0, 255, 128});
    const Bitmap shot = Shot();
    EXPECT_THAT(shot.At(10, 10), IsColor(0xFF0000));
    // Blue at 128/255 leaves 127 of the red.
    EXPECT_THAT(shot.At(40, 10), IsColor(0x7F0080));
    EXPECT_EQ(shot.At(10, 90), Pixel(0, 0, 0, 255));

    list.Clear();
    AddBox(list, {0, 0, 100, 100}, kGreen);
    EXPECT_THAT(Shot().At(40, 10), IsColor(0x00FF00));
}

TEST_F(DrawListTest, ClippingCutsThePictureWithoutSqueezingIt) {
    // The upper bounds are exclusive: column 79 is drawn, column 80 is not.
    list.SetClip(ClipRect{{20, 30}, {80, 60}});
    AddBox(list, {0, 0, 100, 100}, Pixel(255), std::make_shared<Texture>(TwoBands(100)));
    const Bitmap shot = Shot();
    // The seam stays at row 50. Squeezed into the clip it would lie at row 45, and this pixel
    // would be green.
    EXPECT_THAT(shot.At(20, 48), IsColor(0xFF0000));
    EXPECT_THAT(shot.At(79, 52), IsColor(0x00FF00));
    for (const glm::ivec2 outside : {glm::ivec2(19, 48), {80, 48}, {50, 29}, {50, 60}}) {
        EXPECT_THAT(shot.At(outside.x, outside.y), IsColor(0));
    }
}

TEST_F(DrawListTest, GlyphsAreTintedAndShareABatchUnlessSomethingLiesBetween) {
    const auto glyphs = std::make_shared<Texture>(Bitmap(3, 3, PixelFormat::Alpha));
    for (const float y : {0.0F, 20.0F, 40.0F}) {
        AddBox(list, {0, y, 50, 20}, kRed);
        AddBox(list, {10, y + 5, 10, 10}, kGreen, glyphs);
    }
    // Six quads alternate between two textures, but no box covers an earlier glyph, so boxes can
    // join boxes and glyphs can join glyphs.
    EXPECT_EQ(list.Batches().size(), 2);
    // This box does cover the first glyph and must not be moved into the batch beneath it.
    AddBox(list, {0, 0, 50, 20}, kRed);
    EXPECT_THAT(Shot().At(15, 30), IsColor(0xFF0000));

    // The glyph picture was blank until now; editing it must reach the next shot without
    // rebuilding the list.
    std::ranges::fill(glyphs->Edit().Data(), 128);
    const Bitmap shot = Shot();
    EXPECT_THAT(shot.At(15, 30), IsColor(0x7F8000));
    EXPECT_THAT(shot.At(15, 10), IsColor(0xFF0000));
}

TEST_F(DrawListTest, ListsInASceneAreHiddenByNearerThingsAndReachTargets) {
    // Otherwise the list would be drawn over the finished scene as well.
    overlay.clear();
    inScene = {{&list}};
    AddBox(list, {-5, -5, 10, 10}, kGreen);
    Quad(R"({"shader": "Unlit"})", {-3, 0, -1});
    Quad(R"({"shader": "Unlit"})", {3, 0, 1});
    RenderTarget target(100, 100);
    camera->Render(target);
    EXPECT_THAT(target.ReadPixels().At(20, 50), IsColor(0xFFFFFF));
    EXPECT_THAT(target.ReadPixels().At(80, 50), IsColor(0x00FF00));
}

TEST_F(RenderTest, ReadBackStartsBottomLeftKeepsAlphaAndIsClearOutsideTheTarget) {
    camera->SetEnabled(false);
    // With a clear background, the half-transparent quad must come back in its full colour, not
    // mixed with this blue.
    camera->SetBackground({0, 0, 1, 0});
    Quad(R"({"shader": "Unlit", "blend": "Transparent", "properties": {"_Color": "#FF800080"}})", {-8, -3, 0});
    RenderTarget target(200, 100, 8);
    camera->Render(target);

    // Starts ten pixels left of the target and drops the fraction of its width, so column 30 here
    // is column 20 of the target and column 5 lies outside it.
    const Bitmap area = target.ReadPixels({-10, 0, 60.9F, 60});
    EXPECT_EQ(area.Width(), 60);
    EXPECT_THAT(area.At(30, 20), IsColor(0xFF8000));
    EXPECT_NEAR(area.At(30, 20).a, 128, 1);
    EXPECT_EQ(area.At(30, 50).a, 0);
    EXPECT_EQ(area.At(5, 20).a, 0);
    // The target is 2:1, yet the camera has the square screen's aspect again afterwards.
    EXPECT_EQ(camera->Aspect(), 1);
    // The whole target is read by another way, which must agree.
    const Bitmap whole = target.ReadPixels();
    EXPECT_EQ(whole.At(20, 20), area.At(30, 20));
    EXPECT_EQ(whole.At(20, 50), area.At(30, 50));
}

} // namespace
} // namespace Testing

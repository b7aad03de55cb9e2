/*
 * Drives the whole app through the drum workshop with scripted lines and looks at the screen, the
 * gallery and the entity counts. The pages form one path in kPages, and Advance walks a stretch of
 * it, starting from the page before the first one asked for. Every test launches its own app,
 * enters the workshop from the web page and then walks on, goes back, leaves or taps quickly. The
 * poster test also compares saved pictures area by area, with the empty template and with each
 * other.
 */
#include "app/shell/services/GameFacade.h"
#include "base/File.h"
#include "engine/render/Bitmap.h"
#include "engine/ui/Text.h"
#include "framework/presentation/host/entity/EntityComp.h"
#include "tests/journeys/player/Journey.h"
#include "tests/journeys/player/Sight.h"

#include <gtest/gtest.h>

namespace Testing {
namespace {

using Engine::Bitmap;

/// A page of the workshop that has the return and exit buttons.
struct Page {
    std::string name;
    std::string arrive; ///< From the page before; it ends by waiting for this one.
    // What is visible after the return button; it need not be the page just before.
    std::string returnsTo;
};

// The order is the path itself, and the tests below use positions in it as plain numbers: 0 is
// type, 3 is decoration, 4 is ear. A page put in between shifts them.
const std::vector<Page> kPages{
    {"type", "click DrumStartPanel/SafeArea/Button_Start\nclick Button_GoOn\nwait typeList", "step2_previous"},
    {"size", "click Type5\nclick Button_Submit\nwait sizeList", "typeList"},
    {"thickness", "click Button_Submit\nwait thicknessList", "sizeList"},
    {"decoration", "click Button_Submit\nwait decorateList", "thicknessList"},
    {"ear", "click Button_Submit\nwait earList", "decorateList"},
    {"pattern", "click Button_Submit\nwait patternList", "earList"},
    {"stamp", "click Button_Submit\nclick Button_GoOn\nwait stampDrum", "patternList"},
    {"alloy",
     "click stampDrum/BG/InputField\ntype 山\nclick Button_CreateStamp\nclick Button_SubmitStamp\nclick Button_GoOn\n"
     "wait materialList",
     "stampDrum"},
    {"pouring",
     "slide Copper/on/mask/Slider 0.745\nslide Tin/on/mask/Slider 0.095\nslide Plumbum/on/mask/Slider 0.145\n"
     "slide Temperature/on/mask/Slider 0.5\nclick Button_Submit\nclick Button_GoOn\nwait-text 请对准模具浇口进行浇铸",
     "materialList"},
    {"tuning", "step 1.5\nclick-at 0.5 0.45\nclick btnComfirm\nwait educateList", "materialList"},
    {"name", "click Button_Submit\nclick Button_NamedDrum\nwait nameDrum", "educateList"},
};

/// A part of the poster: its middle from the poster's middle, y up, and its size, in pixels.
struct Area {
    glm::ivec2 middle, size;
};
constexpr Area kDrum{{0, 70}, {400, 400}};
constexpr Area kName{{0, 665}, {560, 140}};
constexpr Area kStamp{{-320, -630}, {210, 210}};
constexpr Area kNumber{{0, -630}, {120, 120}};
constexpr Area kInscription{{320, -630}, {200, 200}};

/// The share of the area's pixels that plainly differ.
float Difference(const Bitmap& one, const Bitmap& other, const Area& area) {
    // For the drum on a 1080 by 1920 poster this is (540, 960) + (0, 70) - (200, 200) = (340,
    // 830). Nothing clips the area, so it must lie inside both pictures, and they must be of one
    // size.
    const glm::ivec2 corner = glm::ivec2(one.Width(), one.Height()) / 2 + area.middle - area.size / 2;
    int differing = 0;
    for (int y = corner.y; y < corner.y + area.size.y; ++y) {
        for (int x = corner.x; x < corner.x + area.size.x; ++x) {
            // Colours up to 40 apart count as equal, so slight differences in shade do not add up.
            differing += glm::distance(glm::vec3(one.At(x, y)), glm::vec3(other.At(x, y))) > 40 ? 1 : 0;
        }
    }
    return static_cast<float>(differing) / static_cast<float>(area.size.x * area.size.y);
}

class DrumJourney : public testing::Test {
protected:
    void SetUp() override { app.Launch(); }
    void TearDown() override { app.Quit(); }

    void Play(const std::string& lines) { Journey("lines", lines).Play(app); }

    // Only the first visit goes through the home steps and the download permission; later ones
    // just click #tonggu again.
    void EnterFirstTime() { Play("include steps/home.drive\nclick-web #tonggu\ninclude steps/allow-download.drive"); }

    /// Goes through the pages from `first` to `last`, both included.
    void Advance(std::size_t first, std::size_t last) {
        for (std::size_t i = first; i <= last; ++i) {
            Play(kPages[i].arrive);
            // The teaching cards do not come up on every visit, so they are given a moment to
            // appear and are clicked away only if seen. Left open, they would be in the way of the
            // next page's script.
            app.visitor.Step(0.3F);
            if (Sight::FindVisible("teach1") != nullptr) {
                Play("click teach1/Card/Button\nclick teach2/Card/Button");
            }
        }
    }

    /// Takes the only file out of the gallery.
    Bitmap TakePoster() {
        std::vector<std::filesystem::path> files;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(app.folder / "gallery")) {
            if (entry.is_regular_file()) {
                files.push_back(entry.path());
            }
        }
        // This check does not end the test, so at(0) below is what stops an empty gallery, by
        // throwing. Removing the file afterwards leaves the gallery empty for the next poster.
        EXPECT_EQ(files.size(), 1U);
        Bitmap poster = Bitmap::Decode(Base::File::ReadAll(files.at(0)));
        std::filesystem::remove(files[0]);
        return poster;
    }

    AppUnderTest app;
};

TEST_F(DrumJourney, EachPosterShowsItsOwnDrumNameStampAndNumberEvenWithTheServiceGone) {
    // What a save cut short by a kill left, and a file of someone else's.
    const std::string unfinished = app.folder.Write("gallery/testCaptrue1767000000.png.tmp", "half");
    // It has the same ending as the unfinished save but another name, so a clean-up that went by
    // the ending alone would delete it. The test removes it itself, or TakePoster would count two
    // files.
    const std::string foreign = app.folder.Write("gallery/holiday.png.tmp", "theirs");
    Journey::Load("drum.drive").Play(app);
    EXPECT_FALSE(Base::File::Exists(unfinished));
    EXPECT_TRUE(Base::File::Exists(foreign));
    Base::File::Delete(foreign);
    const Bitmap first = TakePoster();
    const Bitmap blank = Bitmap::Decode(
        Base::File::ReadAll(app.options.buildFolder + "/content/Assets/GameMain/UI/Drum/Workshop/Poster.png"));
    ASSERT_EQ(glm::ivec2(first.Width(), first.Height()), glm::ivec2(1080, 1920));
    // Drum and inscription cover nearly their whole areas, while name, stamp and number are thin
    // strokes, so those need to change only a twentieth of theirs.
    EXPECT_GT(Difference(first, blank, kDrum), 0.8F);
    EXPECT_GT(Difference(first, blank, kInscription), 0.8F);
    for (const Area& area : {kName, kStamp, kNumber}) {
        EXPECT_GT(Difference(first, blank, area), 0.05F) << area.middle.x << ", " << area.middle.y;
    }

    Play("click-web #tonggu");
    Advance(0, kPages.size() - 1);
    // The service fails only once the drum is ready to be named, so the number is what goes
    // missing. The error this logs is allowed beforehand.
    Play("service-fail /api reset\nallow-error drum-serial-number\n"
         "click nameDrum/BG/InputField\ntype 江\nclick Button_SubmitName\nclick Button_Share\nclick Button_Save\n"
         "wait-text 已为你保存到系统相册");
    EXPECT_EQ(Sight::FindVisible("sharePoster")->Require<Engine::UI::Text>("lbIndex")->GetText(), "")
        << "it bears the first drum's number";
    const Bitmap second = TakePoster();
    for (const Area& area : {kDrum, kName, kStamp, kNumber}) {
        EXPECT_GT(Difference(first, second, area), 0.05F) << area.middle.x << ", " << area.middle.y;
    }
    // Of 120 * 120 = 14400 pixels at most 14 may differ from the empty template.
    EXPECT_LT(Difference(second, blank, kNumber), 0.001F) << "the saved poster bears a number that the screen does not";

    Play(
        "service-ok\nclick share/Button_Return\nclick Button_Again\nclick step1_start/Button_Start\nclick Button_GoOn\n"
        "wait typeList");
    // The script above already ended on the type page, so the walk goes on from the second one.
    Advance(1, kPages.size() - 1);
}

TEST_F(DrumJourney, EveryPageReturnsAndCanBeReachedAgain) {
    EnterFirstTime();
    Advance(0, 0);
    // The type page goes back to step2_previous, which lies outside the table, so it is handled
    // here and the loop starts at 1.
    Play("click btns/Button_Return\nwait step2_previous\nclick Button_GoOn\nwait typeList");
    for (std::size_t i = 1; i < kPages.size(); ++i) {
        SCOPED_TRACE(kPages[i].name);
        Advance(i, i);
        Play("click btns/Button_Return\nwait " + kPages[i].returnsTo);
        app.visitor.Step(0.3F);
        if (Sight::FindVisible("teach1") != nullptr) {
            Play("click teach1/Card/Button\nclick teach2/Card/Button");
        }
        // Tuning returns past the pouring.
        Advance(kPages[i].name == "tuning" ? i - 1 : i, i);
    }
}

TEST_F(DrumJourney, EveryPageExitsAndTheNextVisitStartsAfresh) {
    EnterFirstTime();
    for (std::size_t i = 0; i < kPages.size(); ++i) {
        SCOPED_TRACE(kPages[i].name);
        // Each round starts from the first page again, which works only if the exit before it left
        // no page half done.
        Advance(0, i);
        Play("click btns/Button_Exit\nclick DialogPanel2/bg/btns2/Button_Comfirm\nwait-web #tonggu\nclick-web #tonggu");
    }
    // The quit that ends the test comes in the middle of a step.
    Advance(0, 3);
}

TEST_F(DrumJourney, TapsFasterThanModelsLoadLeaveOneSetOfPieces) {
    const auto tapEach = [&](const std::string& option, int count) {
        // Two rounds over the options, so each is also chosen again after the others: with a count
        // of 5 the taps go 0 to 4 and then 0 to 4. The options must be visible, since the result
        // is dereferenced unchecked.
        for (int i = 0; i < 2 * count; ++i) {
            const Engine::Vec2 pixel =
                Sight::PointOn(*Sight::FindVisible(option + std::to_string(i % count))).value_or(Engine::Vec2{});
            // Turns a point in a 1280 by 720 window with y up into shares with y down: (640, 180)
            // becomes (0.5, 0.75).
            app.visitor.ClickAt({pixel.x / 1280, 1 - pixel.y / 720});
        }
        // Loads still under way get a second to finish, so that late pieces are counted too.
        app.visitor.Step(1);
    };
    const auto shown = [](std::string_view group) {
        return GM::GameFacade::Entity()->GetEntityGroup(group)->EntityCount();
    };

    EnterFirstTime();
    Advance(0, 0);
    tapEach("Type", 8);
    Advance(1, 3);
    // Counted before the tapping, when one set is shown; a set left behind by an overtaken load
    // would raise the later count. This relies on the options having equally many pieces.
    const int figures = shown("Decorate");
    EXPECT_GT(figures, 0);
    tapEach("Decorate", 5);
    EXPECT_EQ(shown("Decorate"), figures);
    Advance(4, 4);
    const int ears = shown("Ear");
    EXPECT_GT(ears, 0);
    tapEach("Ear", 3);
    EXPECT_EQ(shown("Ear"), ears);
}

} // namespace
} // namespace Testing

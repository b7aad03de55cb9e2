#include "app/drum/states/EditingPState.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Screen.h"
#include "tests/app/drum/workshop/WorkshopTest.h"

#include <gmock/gmock.h>

namespace GM {
namespace {

using namespace Engine;
using testing::ElementsAre;
using Workshop = Testing::WorkshopTest;

/// The share of the pixels that differ enough to be seen.
double Difference(const Texture& a, const Texture& b) {
    int count = 0;
    for (int y = 0; y < a.Height(); ++y) {
        for (int x = 0; x < a.Width(); ++x) {
            count += glm::distance(Vec4(a.Pixels().At(x, y)), Vec4(b.Pixels().At(x, y))) > 20 ? 1 : 0;
        }
    }
    return static_cast<double>(count) / (a.Width() * a.Height());
}

TEST_F(Workshop, HandlesSizeOnePartAndStayUnderThePointer) {
    workshop->SetCameraOnOff(false);
    workshop->OpenSizeSetting(0);
    Step();
    const float before = Scenes::FindObject("Panel/btn2")->Position().x;
    EXPECT_NEAR(before, OnScreen(drum->topPoint_Right->Position()).x, 0.1);
    Drag("Panel/btn2", {20, 0});
    EXPECT_NEAR(Scenes::FindObject("Panel/btn2")->Position().x, before + 20, 3);
    EXPECT_GT(drum->TopSize(), 0.3F);
    EXPECT_EQ(drum->BodySize(), 0);

    workshop->OpenSizeSetting(2);
    Drag("Panel/btn1", {200, 0});
    EXPECT_EQ(drum->BottomSize(), -1);

    workshop->OpenSizeSetting(3);
    EXPECT_EQ(Scenes::FindObject("Panel/btn1"), nullptr);

    workshop->OpenThicknessSetting();
    EXPECT_TRUE(drum->ShowHalf());
    Drag("Panel/btn2", {0, -200});
    EXPECT_EQ(drum->BodyThickness(), 1);
    Drag("Panel/btn1", {0, -200});
    EXPECT_EQ(drum->BodyThickness(), 0);
    workshop->CloseThicknessSetting();
    EXPECT_FALSE(drum->ShowHalf());
}

TEST_F(Workshop, ABlowIsReportedWhereAndWhenItLands) {
    std::vector<bool> blows;
    workshop->HitDrum.Add([&](bool outer) { blows.push_back(outer); });
    workshop->OpenHitExperience(0);
    const auto at = [&](float radii) {
        return OnScreen(drum->topPoint_Center->Position() + kRight * radii * drum->TopRadius());
    };

    Click(at(0.5F));
    StepSeconds(0.3F);
    EXPECT_THAT(blows, ElementsAre());
    Click(at(0.5F)); // The hammer is still falling.
    StepSeconds(1);
    EXPECT_THAT(blows, ElementsAre(false));

    Click(at(0.7F));
    StepSeconds(1);
    Click(at(1.6F));
    StepSeconds(1);
    Click(at(0));
    MoveTo(at(1.6F));
    StepSeconds(1);
    EXPECT_THAT(blows, ElementsAre(false, true));
    EXPECT_EQ(Scenes::FindObject("HammerEffect"), nullptr);

    int strokes = 0;
    workshop->PolishDrum.Add([&] { ++strokes; });
    Click(at(0)); // This blow outlives its hammer.
    workshop->OpenHitExperience(1);
    StepSeconds(1);
    Click(at(0.3F));
    Click(at(0.3F));
    EXPECT_EQ(strokes, 1);
}

/// The cut-away drum shows its wall round the clay core, and no hole where the foot is open.
TEST_F(Workshop, TheCutAwayDrumIsSolidInsideItsWall) {
    workshop->OpenThicknessSetting();
    // The picture is taken from the view's place but as wide as a capture always is; seen as wide, a point of the drum
    // falls on the same pixel of the screen and of the picture.
    Camera::Main()->SetFieldOfView(60);
    const auto picture = Capture();
    const float left = (Screen::Size().x - static_cast<float>(picture->Width())) / 2;
    for (const float up : {0.03F, 0.15F, 0.3F}) {
        const Vec2 at = OnScreen(drum->bottom->Position() + up * kUp) - Vec2(left, 0);
        const Vec4 pixel(picture->Pixels().At(static_cast<int>(at.x), static_cast<int>(at.y)));
        SCOPED_TRACE(up);
        EXPECT_EQ(pixel.a, 255);
        EXPECT_GT(pixel.r + pixel.g + pixel.b, 180);
    }
}

/// What a pixel of the cut-away view shows, and how many of them in a row.
enum class Cut { Room, Core, Wall, Mould };
struct Stretch {
    Cut kind;
    int pixels;
    bool operator==(Cut other) const { return kind == other; }
};

void PrintTo(const Stretch& stretch, std::ostream* out) {
    *out << std::array{"room", "core", "wall", "mould"}.at(static_cast<std::size_t>(stretch.kind)) << " "
         << stretch.pixels;
}

/// Across the waist, from near the axis outwards, the cut shows the clay core, the wall's lighter cut, the redder clay
/// of the outer mould and then the room: the gap between the moulds is the wall, as the step says, and it widens as the
/// wall thickens while the moulds' outside stays. Under the foot lies no shadow of a drum that is not there.
TEST_F(Workshop, TheCutAwayDrumStandsInItsMouldsWithTheWallBetweenThem) {
    const auto kindOf = [](Vec4 pixel) {
        const float sum = pixel.r + pixel.g + pixel.b;
        return sum < 180 ? Cut::Room : sum > 450 ? Cut::Wall : pixel.r > 1.48F * pixel.g ? Cut::Mould : Cut::Core;
    };
    workshop->OpenThicknessSetting();
    Camera::Main()->SetFieldOfView(60);
    std::vector<int> walls;
    std::vector<int> outsides;
    for (const float thickness : {0.0F, 1.0F}) {
        SCOPED_TRACE(thickness);
        workshop->SetDrumBodyThickness(thickness);
        Step();
        const auto picture = Capture();
        const Vec2 shift((Screen::Size().x - static_cast<float>(picture->Width())) / 2, 0);
        const auto pixelAt = [&](Vec2 at) {
            return Vec4(picture->Pixels().At(static_cast<int>(at.x - shift.x), static_cast<int>(at.y)));
        };
        const Vec3 waist = drum->body->Position();
        const Vec2 from = OnScreen(waist + kRight * 0.15F * drum->TopRadius());
        const Vec2 to = OnScreen(waist + kRight * 1.6F * drum->TopRadius());
        std::vector<Stretch> runs;
        for (int step = 0; step <= static_cast<int>(glm::distance(from, to)); ++step) {
            const Cut kind = kindOf(pixelAt(glm::mix(from, to, static_cast<float>(step) / glm::distance(from, to))));
            if (runs.empty() || runs.back().kind != kind) {
                runs.push_back({kind, 0});
            }
            ++runs.back().pixels;
        }
        // A pixel or two where one meets the next is of neither.
        std::erase_if(runs, [](const Stretch& run) { return run.pixels < 3; });
        ASSERT_THAT(runs, ElementsAre(Cut::Core, Cut::Wall, Cut::Mould, Cut::Room));
        EXPECT_GT(runs[2].pixels, 8) << "pixels of the outer mould";
        walls.push_back(runs[1].pixels);
        outsides.push_back(runs[0].pixels + runs[1].pixels + runs[2].pixels);

        const Vec3 below = drum->bottom->Position() - 0.06F * kUp;
        const Vec4 under = pixelAt(OnScreen(below));
        const Vec4 aside = pixelAt(OnScreen(below + kRight * 1.8F * drum->TopRadius()));
        EXPECT_NEAR(under.r + under.g + under.b, aside.r + aside.g + aside.b, 30) << "under the foot and beside it";
    }
    EXPECT_GT(walls[1], walls[0] + 2) << "pixels of the wall's cut, thin and thick";
    EXPECT_NEAR(outsides[1], outsides[0], 2) << "pixels to the mould's outside, thin and thick";
}

/// In the view where the ears are chosen, each place for an ear that faces the camera is seen from well aside of it,
/// so that a loop there shows its opening: seen from nearly in front it reads as a hook, and edge on as a bar.
TEST_F(Workshop, TheEarsViewSeesEachEarFromAside) {
    workshop->SetCameraView(kEarsView.angleH, kEarsView.angleV, kEarsView.distance, kEarsView.pivot,
                            kEarsView.fieldOfView);
    Step();
    const Vec3 eye = Camera::Main()->Owner().Position();
    const Vec3 axis = drum->body->Position();
    int seen = 0;
    for (const SceneObject* anchor : drum->EarAnchors()) {
        const Vec3 outwards = Normalized((anchor->Position() - axis) * Vec3(1, 0, 1));
        const Vec3 towardsEye = Normalized((eye - anchor->Position()) * Vec3(1, 0, 1));
        const float degrees = glm::degrees(std::acos(glm::clamp(glm::dot(outwards, towardsEye), -1.0F, 1.0F)));
        if (degrees < 90) {
            SCOPED_TRACE(anchor->Name());
            EXPECT_GT(degrees, 25) << "degrees between the ear's outward way and the way to the camera";
            EXPECT_LT(degrees, 70) << "degrees between the ear's outward way and the way to the camera";
            ++seen;
        }
    }
    EXPECT_EQ(seen, 2);
}

/// A stroke of the stone leaves the metal bright where it passed, for a while after the stone has moved on.
TEST_F(Workshop, AStrokeOfPolishLeavesAGleamWhereItWasMade) {
    workshop->OpenHitExperience(1);
    const Vec3 centre = drum->topPoint_Center->Position();
    const Vec2 stroke = OnScreen(centre + kRight * 0.5F * drum->TopRadius());
    const Vec2 aside = OnScreen(centre - kRight * 0.5F * drum->TopRadius());
    MoveTo(aside);
    StepSeconds(1);
    const auto before = Capture();
    Click(stroke);
    MoveTo(aside);
    StepSeconds(2);
    const auto after = Capture();

    // The picture is as high as the screen and centred on it.
    const Vec2 middle = stroke - Vec2((Screen::Size().x - static_cast<float>(after->Width())) / 2, 0);
    int near = 0;
    int brighter = 0;
    for (int y = 0; y < after->Height(); ++y) {
        for (int x = 0; x < after->Width(); ++x) {
            if (glm::distance(Vec2(x, y), middle) < 30) {
                const Vec4 gain = Vec4(after->Pixels().At(x, y)) - Vec4(before->Pixels().At(x, y));
                ++near;
                brighter += gain.r + gain.g + gain.b > 60 ? 1 : 0;
            }
        }
    }
    EXPECT_GT(brighter, near / 2);
}

TEST_F(Workshop, PouringNeedsTheMouldAndCanBeCalledOff) {
    int poured = 0;
    workshop->PouringCallback.Add([&] { ++poured; });
    workshop->SetCameraOnOff(false);
    workshop->SetCameraView(180, 30, 1.55F, {0, -0.2F, 0});
    const Vec2 gate = OnScreen({0, -0.05F, 0});

    workshop->OpenPouringFurnace(true);
    workshop->OpenPouringFurnace(false);
    Click(gate); // On the drum, with the mould put away.
    drum->Owner().SetLocalScale(Vec3(0));
    StepSeconds(6);
    workshop->OpenPouringFurnace(true);
    Click({100, 600});
    StepSeconds(6);
    Click(gate);
    StepSeconds(2);
    workshop->ReturnCancelInvoke();
    StepSeconds(6);
    EXPECT_EQ(poured, 0);

    workshop->OpenPouringFurnace(true);
    EXPECT_EQ(Scenes::FindObject("Stream"), nullptr);
    Click(gate);
    StepSeconds(2);
    EXPECT_NE(Scenes::FindObject("Stream"), nullptr);
    Click(gate);
    StepSeconds(10);
    EXPECT_EQ(poured, 1);
}

TEST_F(Workshop, EveryChoiceShowsInThePictureAndResetUndoesThem) {
    workshop->SetCameraOnOff(false);
    drum->Reset();
    const auto fresh = Capture();
    auto last = fresh;
    const auto expectChange = [&](const char* choice) {
        const auto now = Capture();
        EXPECT_GT(Difference(*last, *now), 0.003) << choice;
        last = now;
    };
    workshop->SetDrumPattern(2);
    expectChange("pattern");
    workshop->SetMaterialValue(0.9F, 0.03F, 0.07F);
    expectChange("alloy");
    workshop->SetMaterialValue(0.6F, 0.15F, 0.25F);
    expectChange("another alloy");
    workshop->SetDrumBottomSize(1.7F);
    EXPECT_EQ(drum->BottomSize(), 1);
    expectChange("size");

    workshop->SetCameraView(-50, -45, 1.6F, {0, -0.3F, -0.15F});
    last = Capture();
    workshop->SetDrumBodyThickness(1);
    expectChange("thickness");
    workshop->SetBlendInnerMat(std::make_shared<Texture>(Bitmap(4, 4, Pixel(122, 31, 26, 255))));
    expectChange("stamp");
    workshop->OpenStamp(true);
    workshop->SetDrumStamp(false);
    expectChange("stamp hidden");
    StepSeconds(1.7F);
    workshop->OpenStamp(false);
    expectChange("stamp landed");

    workshop->SetCameraView(180, 30, 2.25F, {0, -0.26F, 0});
    drum->Reset();
    EXPECT_LT(Difference(*fresh, *Capture()), 0.001);
}

TEST_F(Workshop, ThePosterShowsWhatItIsGiven) {
    const auto poster = [&](std::string_view name, int number, const EditDrumController::Picture& picture) {
        EditDrumController::Picture result;
        workshop->GetShareScreenCapture(name, number, picture, nullptr, nullptr, [&](auto made) { result = made; });
        return result;
    };
    const auto plain = poster("壮乡", 17, nullptr);
    ASSERT_EQ(plain->Size(), glm::ivec2(1080, 1920));
    EXPECT_GT(Difference(*plain, *poster("雷鸣", 17, nullptr)), 0.001);
    EXPECT_GT(Difference(*plain, *poster("壮乡", 28, nullptr)), 0.0005);
    EXPECT_GT(Difference(*plain, *poster("壮乡", 17, Capture())), 0.03);
    EXPECT_EQ(Scenes::FindObject("Poster"), nullptr);
}

TEST_F(Workshop, FiguresAreWholeDegreesApartAndEarsComeInPairs) {
    EXPECT_TRUE(workshop->GetTopCirclePointsPos(0).empty());
    const Vec3 last = workshop->GetTopCirclePointsPos(7).at(6);
    EXPECT_NEAR(glm::degrees(std::atan2(last.z, last.x)), -54, 0.01);
    EXPECT_THAT(workshop->GetEarPointsPos(3), ElementsAre(drum->ear_Left, drum->ear_Right));

    drum->detectAccurate = 0;
    drum->UpdateInnerPoints();
    EXPECT_THAT(log.TakeErrors(), ElementsAre("获取 '鼓面左右点点位' 失败", "获取 'bottomPoint_Left' 失败",
                                              "获取 'bottomPoint_Right' 失败"));
    EXPECT_TRUE(workshop->GetTopCirclePointsPos(4).empty());
}

} // namespace
} // namespace GM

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

/*
 * Plays the app through scripted steps and checks how battles are opened, viewed, downloaded and
 * stored, also when the service fails, the disk is full or the app is relaunched. The fixture
 * launches the app and enters the battle part anew for each test, and Play runs lines of steps
 * against it. Buttons count battles from 0 while their resource groups count from 1001, so index 4
 * belongs to group Battle1005. Faults are set up just before the step that should meet them, and
 * the log or the visible text then shows the reaction.
 */
#include "app/battle/states/LoadingStates.h"
#include "app/battle/states/ReviewBattleState.h"
#include "app/battle/timeline/SituationTLManager.h"
#include "app/shell/services/GameFacade.h"
#include "app/ui/widgets/ZellDropdown.h"
#include "base/File.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "engine/timeline/Director.h"
#include "engine/ui/Text.h"
#include "framework/host/ProcedureComp.h"
#include "framework/resource/host/ResourceComp.h"
#include "tests/engine/support/LogRecorder.h"
#include "tests/journeys/player/Journey.h"
#include "tests/journeys/player/Sight.h"

#include <gmock/gmock.h>

namespace Testing {
namespace {

using namespace Engine;

class BattleJourney : public testing::Test {
protected:
    void SetUp() override {
        app.Launch();
        Play("include steps/battle-enter.drive");
    }
    void TearDown() override { app.Quit(); }

    void Play(const std::string& lines) { Journey("lines", lines).Play(app); }
    // Needs Button_RestoreScene in sight, so an open battle has to be left first, as the tests do
    // with MainPanel/Button_Return.
    void OpenBattle(int index) {
        Play("click Button_RestoreScene\nclick scenesBtns/Battle" + std::to_string(index) + "\nclick Button_Hide");
    }
    /// The list of battles must be open.
    void WaitForDownload(int index) {
        app.visitor.WaitGone("scenesBtns/Battle" + std::to_string(index) + "/LoadingInfo");
    }

    static const Director& Timeline() { return *Scenes::FindComponent<GM::SituationTLManager>()->SituationDirector(); }
    static Vec3 Looking() { return Camera::Main()->Owner().Forward(); }
    /// In degrees, to the right.
    static float TurnFrom(Vec3 before) {
        const Vec3 now = Looking();
        // Compares headings on the ground plane, so looking up or down does not count. Headings of
        // 170 and then -170 degrees differ by -340 though the turn was 20, hence SignedAngle.
        return SignedAngle(glm::degrees(std::atan2(now.x, now.z) - std::atan2(before.x, before.z)));
    }
    static bool IsStored(const std::string& group) {
        return GM::GameFacade::Resource()->GetResourceGroup(group)->Progress() >= 1;
    }

    AppUnderTest app;
};

TEST_F(BattleJourney, TheSandTableWaitsWhereItWasLeft) {
    Play("include steps/sand-table.drive");
    // A date, then a battlefield, whose story jumps over the beats of others.
    const std::pair<std::string, int> points[] = {{"Button_TimePoints", 0}, {"Button_ScenePoints", 1}};
    for (const auto& [list, battle] : points) {
        // Looked up again at each call, since a pointer taken before the visit to a battle might
        // no longer hold after it.
        const auto dropdown = [&list] { return Sight::FindVisible(list)->Get<GM::ZellDropdown>(); };
        const auto caption = [&] { return dropdown()->CaptionText()->GetText(); };
        Play("click " + list + "\nclick " + list + "/Viewport/Rows/*2\nstep 5");
        const std::string chosen = dropdown()->Options().at(2).text;
        EXPECT_EQ(caption(), chosen);

        Play("click Button_RestoreScene\nwait sceneList/Button_Back");
        // The battle can be opened only once it has arrived, and waiting here keeps that delay out
        // of the time noted below.
        WaitForDownload(battle);
        app.visitor.Step(0.2F);
        const double left = Timeline().Time();
        Play("click scenesBtns/Battle" + std::to_string(battle) +
             "\nclick Button_Hide\nclick MainPanel/Button_Return\nwait Button_RestoreScene\nstep 3");
        // Three seconds have been stepped since the return, so a timeline that ran on would be far
        // outside the tolerance of 0.3.
        EXPECT_NEAR(Timeline().Time(), left, 0.3) << chosen;
        EXPECT_EQ(caption(), dropdown()->Options().at(0).text) << "the lists are filled anew";

        Play("click Button_PlayOrPause\nstep 2");
        // Shows that the timeline was paused and not stuck: two seconds of play move it on by
        // about two.
        EXPECT_NEAR(Timeline().Time(), left + 2, 0.4) << chosen;
    }
}

TEST_F(BattleJourney, ADragTurnsTheViewWithinItsLimitsAndOnlyATapOpensAHotspot) {
    Play("include steps/sand-table.drive");
    OpenBattle(0);
    // Drags across half of the 1280 pixels of width, which is 640 pixels or 64 degrees at a tenth
    // of a degree each.
    const auto dragRight = [&] { Play("step 0.5\ndrag 0.25 0.5 0.75 0.5\nstep 0.5"); };

    Vec3 before = Looking();
    dragRight();
    EXPECT_NEAR(TurnFrom(before), 64, 1) << "a tenth of a degree a pixel";

    Play("click MainPanel/points/*1\nstep 0.5");
    before = Looking();
    dragRight();
    // The same drag would give 64 degrees if it were free, so 40 shows the limit at work.
    EXPECT_NEAR(TurnFrom(before), 40, 1) << "the second view point is a limited one";

    Play("click MainPanel/points/*0\nstep 0.5");
    const Vec3 marker = Camera::Main()->WorldToScreen(Sight::FindVisible("Hotspots/Road")->Position());
    // A dot product over 0.8 means that the two directions are less than about 37 degrees apart,
    // so the face points away from the viewer, as a readable text does here.
    EXPECT_GT(glm::dot(Sight::FindVisible("Hotspots/Road/Face")->Forward(), Looking()), 0.8F)
        << "its title is not mirrored";
    // Screen heights count from the bottom and drag positions from the top, as fractions. A marker
    // at (640, 180) gives (0.5, 0.75).
    const Vec2 place{marker.x / 1280, 1 - marker.y / 720};
    // Ends exactly on the hotspot after some 26 pixels of movement, so the panel would open if the
    // release alone counted.
    app.visitor.Drag(place - Vec2(0.02F, 0), place);
    app.visitor.Step(0.5F);
    EXPECT_EQ(Sight::FindVisible("HotspotPanel"), nullptr);
    Play("click-object Hotspots/Road\nwait-web h1\nkey back\nwait-gone HotspotPanel\nclick MainPanel/Button_Return");
}

TEST_F(BattleJourney, ABattleThatFailsToDownloadSaysSoAndTheOthersOpen) {
    Play("allow-error 失败\nallow-error 资源组更新部分有错误\nservice-fail /Battle1002 error-page\n"
         "include steps/sand-table.drive\nclick Button_RestoreScene\nwait-text 下载失败\nclick sceneList/Button_Back");
    // Opened while the service still fails for Battle1002, to show that one failure does not hold
    // up the others. After service-ok, index 1 is that very battle, so its failure must not be
    // final.
    OpenBattle(4);
    Play("service-ok\nclick MainPanel/Button_Return");
    OpenBattle(1);
}

TEST_F(BattleJourney, ABattleThatFindsTheDiskFullFailsAndNoOtherIsStartedToFillItAgain) {
    // Matches the files of all the battle groups, so everything else can still be stored.
    const auto isBattleFile = [](std::string_view path) { return path.find("/Battle100") != std::string_view::npos; };
    const Base::File::FaultInjector full(
        [&](Base::File::Operation operation, const std::string& path) {
            // Files behind the sand table are held in memory until they are stored, so the partial file that each
            // download opens is where it first meets the disk.
            using enum Base::File::Operation;
            return (operation == Open || operation == Write) && isBattleFile(path) && path.ends_with(".download");
        },
        std::errc::no_space_on_device);
    // Made before the steps run, so that no start of a group escapes it.
    LogRecorder heard;
    // Which of the files finds the disk full first, and so which line says it, depends on their timing.
    Play("allow-error 失败\nallow-error 资源组更新部分有错误\nallow-error No space left on device\n"
         "include steps/sand-table.drive\nclick Button_RestoreScene\nwait-text 下载失败\nstep 10");
    std::vector<std::string> started;
    for (const std::string& line : heard.TakeLines()) {
        if (line.starts_with(">>>>资源组 'Battle100")) {
            // Cuts the line after the closing quote, which leaves the group's name and drops the
            // counts that follow.
            started.push_back(line.substr(0, line.find("' ") + 1));
        }
    }
    // Exactly one entry means that no other group was begun after the first failure, and that the
    // first was not begun again.
    EXPECT_THAT(started, testing::ElementsAre(">>>>资源组 'Battle1001'"));
    EXPECT_FALSE(Sight::ShowsText("正在下载"));
    EXPECT_FALSE(Sight::ShowsText("等待下载"));
}

TEST_F(BattleJourney, ABattleThatCannotBeStoredForAFullDiskSaysSoAndIsNotFetchedOverAndOver) {
    Play("include steps/sand-table.drive\nclick Button_RestoreScene\nwait sceneList/Button_Back");
    // Comes before the fault is set, so the download itself succeeds and only storing it meets the
    // full disk.
    WaitForDownload(0);
    // What arrived is stored as the battle opens, and then fetched again by the update in sight.
    const Base::File::FaultInjector full(
        [](Base::File::Operation operation, const std::string& path) {
            using enum Base::File::Operation;
            return (operation == Open || operation == Write) && path.find("/Battle1001") != std::string::npos &&
                   path.ends_with(".download");
        },
        std::errc::no_space_on_device);
    LogRecorder heard;
    // The message must still be there after ten more seconds, in which a repeated attempt would
    // have had time to show.
    Play("allow-error 失败\nallow-error 资源组更新部分有错误\nallow-error No space left on device\n"
         "click scenesBtns/Battle0\n"
         "wait-text 更新资源素材失败: 存储空间不足, 请清理存储空间后重试。\nstep 10\nwait-text 存储空间不足");
    const auto updates = std::ranges::count_if(heard.TakeLines(), [](const std::string& line) {
        return line.starts_with(">>>>资源组 'Battle1001' 需要更新");
    });
    // The recorder began after the download in the background, so the one start counted is that of
    // the update in sight.
    EXPECT_EQ(updates, 1);
}

TEST_F(BattleJourney, LeavingOrQuittingInMidDownloadKeepsWhatHasArrived) {
    // The stalled group keeps the download unfinished, so both leaving and relaunching fall in the
    // middle of it.
    Play("service-fail /Battle1003 stall\ninclude steps/sand-table.drive\nclick Button_RestoreScene\nwait "
         "sceneList/Button_Back");
    // Index 1 is Battle1002, the last group expected to arrive before the stall.
    WaitForDownload(1);
    Play("click sceneList/Button_Back\nclick SituationPanel/SafeArea/Button_Return\nwait-web #tonggu\n"
         "click-web #xiangjiangbattle\ninclude steps/sand-table.drive\nstep 1\nrelaunch\n"
         "include steps/home.drive\nservice-ok\nclick-web #xiangjiangbattle");
    // Either may come up first, so both are accepted here and the question is answered below only
    // if it was asked.
    app.visitor.WaitUntil("the size question or the start panel",
                          [] { return Sight::ShowsText("需要下载") || Sight::ShowsText("走进沙盘"); });
    EXPECT_TRUE(IsStored("Battle1001"));
    EXPECT_TRUE(IsStored("Battle1002"));
    // Asked before the question is answered and the battle opened, so that this shows what
    // survived the relaunch and not what was fetched after it.
    EXPECT_FALSE(IsStored("Battle1003"));
    if (Sight::ShowsText("需要下载")) {
        Play("include steps/allow-download.drive");
    }
    Play("include steps/sand-table.drive");
    OpenBattle(2);
}

TEST_F(BattleJourney, AGroupThatArrivedBehindTheSandTableIsStoredByTheForegroundUpdate) {
    Play("include steps/sand-table.drive\nclick Button_RestoreScene\nwait sceneList/Button_Back");
    // Waits for all five, so that no download is still running when the update begins.
    for (int index = 0; index < 5; ++index) {
        WaitForDownload(index);
    }
    // Its files are held back unsaved, and no start of theirs will come again.
    ASSERT_FALSE(IsStored("Battle1005"));
    // The cast to a reference throws if another procedure is current, which fails the test at
    // once.
    auto& battle = dynamic_cast<GM::XJBattleProcedure&>(*GM::GameFacade::Procedure()->CurrentProcedure());
    // Sets up by hand what the change of state below relies on, so the scene, the battle's number
    // and its group must all be in place before ChangePState.
    ASSERT_TRUE(battle.SetNextScene(4, Base::Type::Of<GM::ReviewBattleState>()));
    battle.m_CurBattleID = 4;
    battle.list_ResGroupNames.emplace_back("Battle1005");
    battle.ChangePState<GM::TransferBattleState>();

    // Both log lines are awaited, as a group wrongly taken for stored would open without an
    // update.
    Play("wait-log >>>>资源组 'Battle1005' 需要更新的资源数\nwait-log 'Battle1005' 资源组更新完成\n"
         "wait IntroducePanel/Button_Hide");
    EXPECT_TRUE(IsStored("Battle1005"));
}

} // namespace
} // namespace Testing

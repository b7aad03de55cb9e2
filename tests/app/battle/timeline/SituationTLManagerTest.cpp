/*
 * Plays a small campaign timeline through the manager and judges it by what can be seen and heard:
 * the camera's position, the logged events and the pitch of the looped-back mix. Load comes first
 * in each test, because it writes the assets, sets the manager and director pointers and hooks up
 * the event log. Moves to a point take Play() as their callback, which starts the playhead. The
 * date group moves the camera along x and the scene group along y, one unit a second, so a
 * position tells both which group is live and the time it was posed for.
 */
#include "app/battle/timeline/SituationTLManager.h"

#include "app/battle/Types.h"
#include "app/battle/timeline/TLAudioAgentHelper.h"
#include "engine/Types.h"
#include "engine/audio/Audio.h"
#include "engine/timeline/Director.h"
#include "engine/ui/Text.h"
#include "tests/engine/support/EngineTest.h"
#include "tests/media/MediaFiles.h"

#include <numbers>

namespace GM {
namespace {

using Engine::PlayState;
using testing::ElementsAre;

/// The narration is a tone that rises steadily, so its pitch tells how far into it the mix is.
constexpr double kFirstHertz = 300;
// Four seconds into the sound the pitch is 300 + 100 * 4 = 700 Hz.
constexpr double kHertzPerSecond = 100;

class SituationTLManagerTest : public Testing::EngineTest {
protected:
    // Types are registered before Load reads a scene that names them, and the loopback output is
    // what lets Heard take the mix back.
    SituationTLManagerTest() {
        Engine::RegisterTypes();
        RegisterBattleTypes();
        Engine::Use<Engine::Audio>().SetOutput(Engine::AudioOutput::Loopback);
        // The pitch is the rate at which the phase grows, so the rise enters the phase halved: the
        // derivative of t * (300 + 100 * t / 2) is 300 + 100 * t.
        const auto rising = [](double t) {
            return 0.5 * std::sin(2 * std::numbers::pi * t * (kFirstHertz + kHertzPerSecond * t / 2));
        };
        // Fourteen seconds is one more than the narration needs: it starts 3 s in and lasts 10 s,
        // so it is cut off at 13 s while the tone still sounds.
        WriteAsset("Assets/Voice.ogg", Base::AsText(Testing::SoundFile(Testing::SoundFormat::Opus, 14, rising)));
    }

    /// The narration lies from 10 s to 20 s, beginning 3 s in. `jumps` are the clips of the first date's jump track.
    void Load(const std::string& jumps = "") {
        // The curve runs straight from 0 at 0 s to 30 at 30 s, so the coordinate equals the time,
        // and it carries the timeline on past the narration's end at 20 s.
        const auto camera = [](const std::string& axis) {
            return R"({"type": "animation", "target": "/Main/MainCamera",
                       "clips": [{"clip": {"curves": {"": {"position.)" +
                   axis + R"(": [[0, 0], [30, 30]]}}}}]})";
        };
        // The jumps go into the JSON as they are, so they must be objects parted by commas; an
        // empty string leaves a track with no clips. There is no group for armies, which a later
        // test relies on.
        WriteAsset("Assets/Campaign.timeline", R"({"tracks": [
            {"type": "group", "name": "战场划分", "muted": true, "tracks": [{"type": "group", "name": "新圩", "tracks": [)" +
                                                   camera("y") + R"(]}]},
            {"type": "group", "name": "日期划分", "tracks": [
                {"type": "group", "name": "27日", "tracks": [{"type": "TimeMachineTrack", "clips": [)" +
                                                   jumps + R"(]}]},
                {"type": "group", "name": "28日"}, )" +
                                                   camera("x") + R"(]},
            {"type": "group", "name": "main", "tracks": [
                {"type": "audio", "clips": [{"start": 10, "duration": 10, "clipIn": 3, "clip": "Assets/Voice.ogg"}]},
                {"type": "group", "name": "BGM", "tracks": [{"type": "audio", "clips": [{"clip": "Assets/Voice.ogg"}]}]}]}]})");
        Engine::SceneObject::Create("Boot"); // So that the agents are made in another scene, as in the app.
        Engine::Scenes::LoadNow(WriteAsset("Assets/Table.scene", R"({"objects": [{"name": "Main", "children": [
            {"name": "Timeline", "components": {"Director": {"timeline": "Assets/Campaign.timeline", "playOnStart": true},
                                                "SituationTLManager": {}, "TimelineConditional": {}}},
            {"name": "MainCamera", "components": {"Camera": {}}},
            {"name": "mod_shapan", "components": {"ClipPlayer": {"clips": [
                {"name": "Opening", "curves": {"": {"position.y": [[0, -4], [2, 1]]}}}]}}}]}]})"));
        manager = Engine::Scenes::FindComponent<SituationTLManager>();
        director = manager->SituationDirector();
        // The listeners are added after the scene has loaded, so the log holds nothing from the
        // loading itself.
        manager->TimelineStop.Add([this] { events.emplace_back("stop"); });
        manager->TimelinePlay.Add([this] { events.emplace_back("play"); });
        manager->SplashComplete.Add([this] { events.emplace_back("splash"); });
    }

    // Binds the manager as it is at the call, so Load must have run before.
    Base::Action Play() { return {manager, &SituationTLManager::PlayTimeline}; }
    static Engine::Vec3 PositionOf(std::string_view path) { return Engine::Scenes::FindObject(path)->Position(); }

    /// Listens for a tenth of a second: the timeline's time that the mix had reached by its end; none for silence.
    std::optional<double> Heard() {
        // Two frames pass and their sound is thrown away, so the six measured ones, a tenth of a
        // second at 60 frames a second, hold nothing from before the last command.
        Step(2);
        std::ignore = Engine::Use<Engine::Audio>().TakeMix();
        Step(6);
        const std::vector<float> mix = Engine::Use<Engine::Audio>().TakeMix();
        std::vector<double> crossings;
        // The samples of two channels alternate, so a stride of two stays in the first one. Each
        // upward crossing of zero is placed between its two samples by a straight line: from -0.1
        // to 0.3 it lies 0.3 / 0.4 = 0.75 of a sample before the later one.
        for (std::size_t i = 2; i < mix.size(); i += 2) {
            if (mix[i - 2] < 0 && mix[i] >= 0) {
                crossings.push_back((static_cast<double>(i) / 2 - mix[i] / (mix[i] - mix[i - 2])) /
                                    Engine::Audio::kMixRate);
            }
        }
        // Two crossings are the fewest that span a period. Testing the count first also keeps max
        // away from an empty mix.
        if (crossings.size() < 2 || std::ranges::max(mix) < 0.05) {
            return std::nullopt;
        }
        // Whole periods over the time they took: the average pitch, which for a steady rise is the
        // pitch at the middle of the window.
        const double hertz = static_cast<double>(crossings.size() - 1) / (crossings.back() - crossings.front());
        // Turns pitch into timeline time: 700 Hz is 4 s into the sound, less the 3 s skipped, plus
        // the clip's start at 10 s, which makes 11 s. The last 0.05 goes from the middle of the
        // window to its end, where the director's time is read.
        return (hertz - kFirstHertz) / kHertzPerSecond - 3 + 10 + 0.05;
    }

    void ExpectInStep(const char* after) {
        // Silence becomes -1, far from any time on the timeline, so it fails the comparison.
        const double heard = Heard().value_or(-1);
        EXPECT_NEAR(heard, director->Time(), 0.05) << "after " << after;
    }

    SituationTLManager* manager = nullptr;
    Engine::Director* director = nullptr;
    std::vector<std::string> events;
};

TEST_F(SituationTLManagerTest, TheMixedNarrationStaysWithinFiftyMillisecondsOfTheDirector) {
    Load(
        R"({"start": 0, "action": "JumpToTime", "timeToJumpTo": 9.5}, {"start": 14, "action": "JumpToTime", "timeToJumpTo": 18.25})");
    // The first jump takes the playhead from 0 to 9.5 s, so the first listening ends before the
    // narration begins at 10 s and would catch only the BGM track.
    manager->MoveToTimePoint(0, Play(), 0);
    EXPECT_EQ(Heard(), std::nullopt) << "the timeline's own music is muted";
    StepSeconds(1);
    ExpectInStep("reaching the clip");

    manager->SetTimelineTime(13);
    ExpectInStep("a seek");
    manager->PauseTimeline();
    StepSeconds(2);
    EXPECT_EQ(Heard(), std::nullopt);
    manager->ResumeTimeline();
    ExpectInStep("a pause");
    // The playhead was left near 13.3 s, so this second carries it over the jump at 14 s and on
    // from 18.25 s.
    StepSeconds(1);
    EXPECT_GT(director->Time(), 18.25);
    ExpectInStep("a jump");
    StepSeconds(1.5F);
    EXPECT_EQ(Heard(), std::nullopt) << "the span ends before its sound does";

    manager->MoveToScenePoint(0, Play(), 16);
    manager->PauseTimeline();
    EXPECT_EQ(Heard(), std::nullopt);
    manager->ResumeTimeline();
    ExpectInStep("coming back from a battle");
    manager->OnLeave();
    EXPECT_EQ(Heard(), std::nullopt);
}

TEST_F(SituationTLManagerTest, OnePointIsShownAtATimeAndStopsAreReportedOnlyWhileEntered) {
    Load();
    EXPECT_THAT(SituationTLManager::NamesOf(manager->TimePoints()), ElementsAre("27日", "28日"));
    EXPECT_EQ(director->State(), PlayState::Stopped);

    // The move comes before OnEnter, yet its play is logged: only stops depend on having entered.
    manager->MoveToTimePoint(1, Play(), 5);
    manager->OnEnter();
    EXPECT_EQ(PositionOf("MainCamera"), Engine::Vec3(5, 0, 0));
    manager->MoveToScenePoint(0, Play(), 7);
    // An x of 0 shows that the date group let go of the camera when the scene point took over.
    EXPECT_EQ(PositionOf("MainCamera"), Engine::Vec3(0, 7, 0));
    EXPECT_TRUE(manager->TimePoints()[1]->IsMuted());
    // Moving on stops the point that was playing before the next one starts, hence the stop
    // between the two plays. The exchange also empties the log for the next check.
    EXPECT_THAT(std::exchange(events, {}), ElementsAre("play", "stop", "play"));

    // An index out of range still runs its callback but leaves the playhead alone: from 7 s, 24
    // more seconds pass the end at 30 s and give the one stop.
    manager->MoveToArmyPoint(0, [&] { events.emplace_back("past the end"); }, 0);
    manager->MoveToTimePoint(-1, [&] { events.emplace_back("negative"); }, 0);
    StepSeconds(24);
    EXPECT_THAT(std::exchange(events, {}), ElementsAre("past the end", "negative", "stop"));

    manager->MoveToTimePoint(0, Play(), 12);
    // Hands back the time the point was entered at and ends the entered state, so the director's
    // stop below is not logged.
    EXPECT_EQ(manager->OnRestoreBattle(), 12);
    director->Stop();
    EXPECT_THAT(events, ElementsAre("play"));
}

TEST_F(SituationTLManagerTest, TheModelRestsInItsLastPoseUntilTheSplashAndTheAgentsGoWithTheScene) {
    Load();
    Step(10);
    // Ten frames are far too few for the two-second clip to have risen to 1, so the model was put
    // in its last pose without playing.
    EXPECT_EQ(PositionOf("mod_shapan").y, 1);
    manager->Init();
    EXPECT_EQ(PositionOf("mod_shapan").y, -4);
    StepSeconds(1.9F);
    EXPECT_THAT(events, ElementsAre());
    StepSeconds(0.2F);
    EXPECT_THAT(events, ElementsAre("splash"));

    EXPECT_NE(Engine::Scenes::FindComponent<TLAudioAgentHelper>(), nullptr);
    manager->MoveToTimePoint(0, Play(), 12);
    // Having entered, a stop would be logged, which gives the check after the unloading its
    // meaning.
    manager->OnEnter();
    Step();
    Engine::Scenes::Unload("Table");
    Step(3);
    EXPECT_THAT(events, ElementsAre("splash", "play")) << "going away is not the campaign's end";
    EXPECT_EQ(Engine::Scenes::FindComponent<TLAudioAgentHelper>(), nullptr);
}

TEST_F(SituationTLManagerTest, TheFrameRateOverlaySmoothsTheFrameTimeAndGoesWhenTurnedOff) {
    MountContent();
    Load();
    manager->ShowFPS(true);
    // Five seconds of equal frames let the smoothed value settle at 1/60 s, which is 16.7 ms.
    Step(300);
    const auto* label = manager->Owner().FindInChildren<Engine::UI::Text>();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->GetText(), "16.7 ms (60 fps)");

    manager->ShowFPS(false);
    Step();
    EXPECT_EQ(manager->Owner().FindInChildren<Engine::UI::Text>(), nullptr);
}

// One jump track and the time the playhead must show after five seconds of play from 0.
struct JumpCase {
    const char* name;
    const char* clips;
    double timeAfterFiveSeconds;
};

class TimeMachineTest : public SituationTLManagerTest, public testing::WithParamInterface<JumpCase> {};

TEST_P(TimeMachineTest, SteersThePlayheadAfreshInEachPlay) {
    Load(GetParam().clips);
    // The second round must end like the first, so loop counts and spent jumps may not carry over
    // from one play to the next.
    for (int play = 0; play < 2; ++play) {
        manager->MoveToTimePoint(0, Play(), 0);
        StepSeconds(5);
        EXPECT_NEAR(director->Time(), GetParam().timeAfterFiveSeconds, 0.08);
        // The camera must be posed for the time after the jump, not for the one it left.
        EXPECT_NEAR(PositionOf("MainCamera").x, director->Time(), 1e-4);
    }
    const auto warnings = std::ranges::count(log.TakeLines(), "跳转失败,原因:轨道不存在Marker 'B' ");
    EXPECT_EQ(warnings, GetParam().name == std::string("NoSuchMarker") ? 2 : 0);
}

// Expected times follow from five seconds of play. FirstMarkerWins goes by time, not by listing:
// it jumps at 1 s to the marker at 10, and 4 s remain, giving 14. LoopsTwice loses a second to
// each of two returns to 0, so 5 - 2 = 3. LastsTwoSeconds jumps once, at 0, giving 2.5 + 5 = 7.5;
// another jump back would give less.
const JumpCase kJumpCases[] = {
    {"FirstMarkerWins",
     R"({"start": 20, "action": "Marker", "markerLabel": "A"}, {"start": 10, "action": "Marker", "markerLabel": "A"},
        {"start": 1, "action": "JumpToMarker", "targetMarker": "A"})",
     14},
    {"NoSuchMarker", R"({"start": 1, "action": "JumpToMarker", "targetMarker": "B"})", 5},
    {"LoopsTwice", R"({"start": 1, "action": "JumpToTime", "condition": "Loop", "loopNum": 2})", 3},
    {"LoopsNever", R"({"start": 1, "action": "JumpToTime", "condition": "Loop", "loopNum": 0})", 5},
    {"Never", R"({"action": "Pause", "condition": "Never"})", 5},
    {"Pauses", R"({"start": 1, "action": "Pause"})", 1},
    {"LastsTwoSeconds", R"({"duration": 9, "action": "JumpToTime", "timeToJumpTo": 2.5})", 7.5},
    {"ConditionUnbound", R"({"action": "Pause", "condition": "CheckCondition"})", 5},
    {"ConditionHolds", R"({"action": "Pause", "condition": "CheckCondition", "interactionDetector": "/Main/Timeline"})",
     0},
};
INSTANTIATE_TEST_SUITE_P(, TimeMachineTest, testing::ValuesIn(kJumpCases),
                         [](const auto& test) { return test.param.name; });

} // namespace
} // namespace GM

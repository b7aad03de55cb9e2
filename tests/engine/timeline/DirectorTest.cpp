/*
 * Checks how a Director plays a timeline: posing objects, running clip behaviours, sounding audio
 * and reporting faults. The fixture writes a timeline from the given tracks and spawns a Director
 * with a child, Actor, for animation tracks to move. Results are read from Actor's x, from a count
 * of Stopped events, from the mixed audio, or from the log, where the probe behaviour writes its
 * hooks. The probe track and clip types are registered so that timeline JSON can name them.
 */
#include "engine/timeline/Director.h"

#include "engine/animation/Types.h"
#include "engine/audio/Audio.h"
#include "engine/audio/Types.h"
#include "engine/scene/Assets.h"
#include "engine/timeline/Types.h"
#include "tests/engine/support/EngineTest.h"
#include "tests/media/MediaFiles.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// Writes its hooks to the log, and stops the director if its clip says so.
struct Probe final : Behaviour {
    Director* director = nullptr;
    bool stops = false;

    void OnCreated() override { Log::Info("created"); }
    void OnDestroyed() override { Log::Info("destroyed"); }
    void OnEvaluationStart() override { Log::Info("start"); }
    void OnEvaluationStop() override { Log::Info("stop"); }
    void OnPlay(const FrameData&) override { Log::Info("play"); }
    void OnPause(const FrameData&) override { Log::Info("pause"); }
    void OnEvaluateFrame(const FrameData&) override {
        if (stops) {
            // Stop runs the pause, stop and destroyed hooks before it returns, so these are logged
            // ahead of "stopped it". The behaviour must outlive this call, because `stops` is read
            // again afterwards.
            director->Stop();
        }
        Log::Info(stops ? "stopped it" : "frame");
    }
};

struct ProbeClip final : ClipAsset {
    bool stops = false;

    void DeclareFields(Base::Fields& fields) override { fields("stops", stops); }
    // The clip asset stays unchanged and each call makes a new behaviour, owned by the caller,
    // with its own copy of the clip's settings.
    std::unique_ptr<Behaviour> OnCreateClipInstance(Director& director) const override {
        auto probe = std::make_unique<Probe>();
        probe->director = &director;
        probe->stops = stops;
        return probe;
    }
};

struct ProbeTrack final : Track {
    std::unique_ptr<ClipAsset> NewClipAsset() const override { return std::make_unique<ProbeClip>(); }
};

class DirectorTest : public Testing::EngineTest {
protected:
    DirectorTest() {
        RegisterAudioTypes();
        RegisterAnimationTypes();
        RegisterTimelineTypes();
        Base::TypeRegistry::Register<ProbeTrack>();
        // x runs from 1 to 11 in 10 seconds, so at clip time t it is 1 + t. Actor rests at -5,
        // which the clip never reaches, so a restored pose can't be mistaken for an animated one.
        WriteAsset("Assets/Slide.clip", R"({"curves": {"": {"position.x": [[0, 1], [10, 11]]}}})");
    }

    void Load(const std::string& tracks) {
        WriteAsset("Assets/Show.timeline", R"({"tracks": [)" + tracks + "]}");
        director = Spawn(R"({"components": {"Director": {"timeline": "Assets/Show.timeline"}},
                             "children": [{"name": "Actor", "position": [-5, 0, 0]}]})")
                       ->Get<Director>();
        director->Stopped.Add([this](Director&) { ++stops; });
    }

    [[nodiscard]] float X() const { return director->Owner().Find("Actor")->LocalPosition().x; }

    Director* director = nullptr;
    int stops = 0;
};

TEST_F(DirectorTest, PosesAtOnceAndPutsThingsBackWhenItStops) {
    Load(R"({"type": "group", "tracks": [{"type": "group", "tracks": [{"type": "animation", "target": "Actor",
             "clips": [{"start": 2, "clipIn": 4, "clip": "Assets/Slide.clip"}]}]}]})");
    director->SetTime(3);
    director->Play();
    director->Pause();
    // Time 3 is 1 second into a clip that begins at its own second 4, so clip time is 5 and x is
    // 6.
    EXPECT_EQ(X(), 6);
    Step(10);
    director->SetTime(0);
    // Time 0 lies before the clip, which holds its first pose: clip time 4, x 5. Setting the time
    // poses the actor even while paused.
    EXPECT_EQ(X(), 5);

    director->GetTimeline()->RootTracks()[0]->SetMuted(true);
    director->Resume();
    StepSeconds(7.5F);
    // 7.5 seconds on, clip time is 7.5 - 2 + 4 = 9.5. The clip has 6 seconds left after its
    // clipIn, so the timeline ends at 8 and the next second runs past it.
    EXPECT_NEAR(X(), 10.5, 0.03) << "a mute waits for the next fresh play";
    StepSeconds(1);
    EXPECT_EQ(director->State(), PlayState::Stopped);
    EXPECT_EQ(stops, 1);
    EXPECT_EQ(X(), -5);

    // Stopping a stopped director raises no event; otherwise the count at the end would be 3.
    director->Stop();
    director->Play();
    StepSeconds(5);
    EXPECT_EQ(X(), -5);
    director->Stop();
    EXPECT_EQ(stops, 2) << "muted tracks count towards the length";
}

TEST_F(DirectorTest, AClipsBehaviourLivesForOnePlayAndMayEndIt) {
    // The first clip is shorter than one frame. The muted track makes no behaviour, but its clip
    // at 0.5 keeps the timeline going through the three steps below.
    Load(R"({"type": "ProbeTrack", "clips": [{"duration": 0.01}]},
            {"type": "ProbeTrack", "muted": true, "clips": [{"start": 0.5, "stops": true}]})");
    log.TakeLines();
    director->Play();
    Step(3);
    director->Pause();
    director->Resume();
    director->Stop();
    // Play evaluates at time 0, which gives the one "frame", and the next step is past the clip,
    // hence "pause". Pausing and resuming the director then give "stop" and "start", and Stop
    // gives the last two.
    EXPECT_THAT(log.TakeLines(),
                ElementsAre("created", "start", "play", "frame", "pause", "stop", "start", "stop", "destroyed"));

    director->GetTimeline()->RootTracks()[0]->SetMuted(true);
    director->GetTimeline()->RootTracks()[1]->SetMuted(false);
    director->Play();
    Step(60);
    EXPECT_THAT(log.TakeLines(), ElementsAre("created", "start", "play", "pause", "stop", "destroyed", "stopped it"));
    EXPECT_EQ(stops, 2);
}

TEST_F(DirectorTest, AnAudioTrackSoundsWhatIsUnderThePlayhead) {
    Use<Audio>().SetOutput(AudioOutput::Loopback);
    // The sound is 500 Hz for its first 2 seconds and 900 Hz after, so the pitch tells which part
    // is playing.
    const auto wave = [](double time) { return Testing::Tone(time < 2 ? 500 : 900)(time); };
    WriteAsset("Assets/Tones.ogg", Base::AsText(Testing::SoundFile(Testing::SoundFormat::Opus, 4, wave)));
    Load(R"({"type": "audio", "clips": [{"start": 1, "clipIn": 1, "clip": "Assets/Tones.ogg"}]})");
    const auto heard = [&] {
        // The sound of the first two frames is thrown away, so that what played before the last
        // change is not counted.
        Step(2);
        std::ignore = Use<Audio>().TakeMix();
        Step(6);
        const std::vector<float> mix = Use<Audio>().TakeMix();
        return Testing::Amplitude(mix, 500) > 0.05 ? 500 : Testing::Amplitude(mix, 900) > 0.05 ? 900 : 0;
    };
    director->Play();
    EXPECT_EQ(heard(), 0);
    StepSeconds(1);
    EXPECT_EQ(heard(), 500);
    // Start and clipIn are both 1, so director time equals sound time, and 2.1 is just past the
    // change of pitch.
    director->SetTime(2.1);
    EXPECT_EQ(heard(), 900);
    director->Pause();
    EXPECT_EQ(heard(), 0);
    director->Resume();
    EXPECT_EQ(heard(), 900);
    director->Stop();
    EXPECT_EQ(heard(), 0);
}

TEST_F(DirectorTest, FaultsAreNamedAndAMissingTargetLeavesTheRestPlaying) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"type": "group", "name": "A", "tracks": [{"type": "smell"}]})",
         "'A': tracks: [0]: type: unknown kind of track 'smell'"},
        {R"({"type": "group", "clips": [{}]})", "a group holds tracks"},
        {R"({"type": "animation", "clips": [{}]})", "clips: [0]: it names no clip"},
        {R"({"type": "ProbeTrack", "clips": [{"start": -1}]})", "cannot be negative"},
        {R"({"type": "ProbeTrack", "clips": [{"stop": true}]})", "unknown field 'stop'"},
    };
    for (const auto& [track, message] : cases) {
        const std::string name = WriteAsset("Assets/Bad.timeline", std::string(R"({"tracks": [)") + track + "]}");
        EXPECT_THAT([&] { std::ignore = Assets::Load(name); }, testing::ThrowsMessage<Base::Error>(HasSubstr(message)));
    }

    Load(R"({"type": "animation", "target": "/Nobody", "clips": [{"clip": "Assets/Slide.clip"}]},
            {"type": "animation", "target": "Actor", "clips": [{"clip": "Assets/Slide.clip"}]})");
    director->Play();
    // The first track logs an error for its missing target, and the second still poses Actor at
    // clip time 0, where x is 1.
    EXPECT_EQ(X(), 1);
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("there is no object '/Nobody'")));
}

} // namespace
} // namespace Engine

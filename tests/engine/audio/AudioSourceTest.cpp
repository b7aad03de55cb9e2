/*
 * Plays generated tones through audio sources and judges them by the source's clock and by the
 * amplitude of one frequency in the loopback mix. Source() makes an object with a clip, Step()
 * moves the engine on by frames of 1/60 s, and Listen() returns the mix of the frames it steps
 * through. Since listening itself moves the clock, the expected tones depend on the order of the
 * calls.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/Audio.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/Types.h"
#include "engine/scene/Assets.h"
#include "engine/scene/Time.h"
#include "tests/engine/support/EngineTest.h"
#include "tests/media/MediaFiles.h"

namespace Engine {
namespace {

using Testing::Amplitude;
using Testing::Tone;

class AudioTest : public Testing::EngineTest {
protected:
    AudioTest() {
        RegisterAudioTypes();
        Use<Audio>().SetOutput(AudioOutput::Loopback);
    }

    static AudioSource* Source(double seconds, const Testing::Wave& wave) {
        auto* source = SceneObject::Create("Source")->Add<AudioSource>();
        source->SetClip(AudioClip::Decode(Testing::SoundFile(Testing::SoundFormat::Opus, seconds, wave)));
        return source;
    }

    /// The mix of the next frames, after one in which changes of gain settle.
    std::vector<float> Listen(int frames = 6) {
        Step();
        // Thrown away, so that the result holds just the frames stepped next.
        std::ignore = Use<Audio>().TakeMix();
        Step(frames);
        return Use<Audio>().TakeMix();
    }
};

class AudioClockTest : public AudioTest, public testing::WithParamInterface<AudioOutput> {};

TEST_P(AudioClockTest, AClipTakesItsTimeHeardOrNot) {
    Use<Audio>().SetOutput(GetParam());
    // Game time stands still here, so the advance expected below shows that clips do not follow
    // the time scale.
    Time::SetScale(0);
    AudioSource* source = Source(2, Tone(500));
    const auto clip = source->Clip();
    source->SetClip(nullptr);
    // Set while there is no clip, the time must outlast the clip's return: 30 frames then lead
    // from 0.5 to 1.
    source->SetTime(0.5F);
    source->SetClip(clip);
    source->Play();
    EXPECT_TRUE(source->IsPlaying());
    Step(30);
    EXPECT_NEAR(source->Time(), 1, 0.002);

    source->Pause();
    Step(30);
    EXPECT_FALSE(source->IsPlaying());
    source->UnPause();
    source->SetPitch(2);
    // The paused frames add nothing. At pitch 2, 28 frames add 28 / 60 * 2 = 0.933 to the 1
    // reached before.
    Step(28);
    EXPECT_NEAR(source->Time(), 1.933, 0.003);
    // Three more frames add 0.1 and pass the end at 2. A source that has ended is back at 0, and
    // UnPause() does not start it again.
    Step(3);
    source->UnPause();
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(source->Time(), 0);

    source->SetPitch(1);
    source->SetLoop(true);
    source->Play();
    // 300 frames are 5 s: two whole turns of the 2 s clip and 1 s of the third.
    Step(300);
    EXPECT_NEAR(source->Time(), 1, 0.002);
    source->SetClip(nullptr);
    EXPECT_FALSE(source->IsPlaying());
}

INSTANTIATE_TEST_SUITE_P(, AudioClockTest, testing::Values(AudioOutput::Silent, AudioOutput::Loopback));

TEST_F(AudioTest, WhatIsHeardFollowsSeeksPausesAndAChangeOfOutput) {
    // 300 Hz in the first second, and 100 more in each after it.
    AudioSource* source = Source(20, [](double time) { return Tone(300 + 100 * std::floor(time))(time); });
    source->Play();
    EXPECT_GT(Amplitude(Listen(), 300), 0.2);
    source->SetTime(14.8F);
    // Listen() takes 7 frames, from 14.8 to 14.917, which is still in second 14: 300 + 14 * 100 =
    // 1700.
    EXPECT_GT(Amplitude(Listen(), 1700), 0.2);
    source->Pause();
    EXPECT_LT(Amplitude(Listen(), 1700), 0.001);
    source->UnPause();
    // Five frames bring the clock from 14.917 to 15, so that the listening falls into second 15,
    // at 1800 Hz.
    Step(5);
    EXPECT_GT(Amplitude(Listen(), 1800), 0.2);

    Use<Audio>().SetOutput(AudioOutput::Silent);
    // The clock runs on unheard: 120 frames lead from 15.117 to 17.117, where the tone is 2000 Hz.
    Step(120);
    Use<Audio>().SetOutput(AudioOutput::Loopback);
    EXPECT_GT(Amplitude(Listen(), 2000), 0.2);
    // Play() on a source that is already playing starts it from the beginning, at 300 Hz.
    source->Play();
    EXPECT_GT(Amplitude(Listen(), 300), 0.2);
}

TEST_F(AudioTest, ALoopHasNoGap) {
    // 0.31 s hold 155 whole cycles of 500 Hz, so the tone runs on in phase across an exact seam.
    // The 300 frames below cover about 16 repeats.
    AudioSource* source = Source(0.31, Tone(500));
    source->SetLoop(true);
    source->Play();
    const double steady = Amplitude(Listen(), 500);
    // Any samples lost or added at a seam would put the later repeats out of phase.
    EXPECT_NEAR(Amplitude(Listen(300), 500), steady, 0.01);
}

TEST_F(AudioTest, VolumeMuteAndMixerGroupsMultiply) {
    const auto mixer = Assets::Load<AudioMixer>(WriteAsset(
        "Assets/A.mixer", R"({"groups": {"Master": 0.5, "Master/BGM": 0.5, "Master/BGM 2": 0, "Master/BGM/0": 1}})"));
    // The path matches whole segments: the group and its child "Master/BGM/0", but not "Master/BGM
    // 2", which merely begins with the same letters.
    EXPECT_EQ(mixer->FindMatchingGroups("Master/BGM").size(), 2);
    EXPECT_THAT(mixer->FindMatchingGroups("Master/B"), testing::IsEmpty());

    AudioSource* source = Source(2, Tone(500));
    source->Play();
    const double full = Amplitude(Listen(), 500);
    source->SetVolume(0.5F);
    source->SetOutputGroup(mixer->FindMatchingGroups("Master/BGM/0").at(0));
    // The volume and each group on the path multiply: 0.5 * 0.5 * 0.5 * 1 = 0.125.
    EXPECT_NEAR(Amplitude(Listen(), 500) / full, 0.125, 0.005);
    source->SetMute(true);
    EXPECT_LT(Amplitude(Listen(), 500), 0.001);
    // Muting silences a source without stopping it.
    EXPECT_TRUE(source->IsPlaying());
}

TEST_F(AudioTest, ASpatialSourceComesFromItsSideOfTheListener) {
    SceneObject* head = SceneObject::Create("Head");
    head->Add<AudioListener>();
    head->SetPosition({100, 0, 0});
    AudioSource* source = Source(2, Tone(500));
    source->Owner().SetPosition({102, 0, 0});
    source->SetSpatialBlend(1);
    source->Play();
    const std::vector<float> near = Listen();
    EXPECT_GT(Amplitude(near, 500, 1), 2 * Amplitude(near, 500, 0));

    // The half turn puts the source on the left, and the move takes it from 2 to 4 units away. The
    // left channel must now carry half of what the right one did.
    head->SetEuler({0, 180, 0});
    head->SetPosition({98, 0, 0});
    EXPECT_NEAR(Amplitude(Listen(), 500, 0), Amplitude(near, 500, 1) / 2, 0.01);
}

TEST_F(AudioTest, TheLeastImportantGoUnheardWhenTooManyPlay) {
    AudioSource* minor = Source(2, Tone(500));
    minor->SetPriority(200);
    minor->Play();
    const AudioSource* original = Source(2, Tone(900));
    for (int i = 0; i < 40; ++i) {
        Instantiate(original->Owner());
    }
    EXPECT_LT(Amplitude(Listen(), 500), 0.02);
    // An unheard source keeps its clock: the 7 frames of Listen() are 0.117 s.
    EXPECT_GT(minor->Time(), 0.1);
    // Lower numbers matter more, so at 0 the source wins back its place among the copies.
    minor->SetPriority(0);
    EXPECT_GT(Amplitude(Listen(), 500), 0.2);
    minor->Owner().SetActive(false);
    EXPECT_FALSE(minor->IsPlaying());
}

using SoundCardTest = Testing::EngineTest;

TEST_F(SoundCardTest, ClipsEndWhetherOrNotThereIsOne) {
    Use<Audio>().SetOutput(AudioOutput::SoundCard);
    // Passes with and without a card: the output falls back to Silent exactly when the log says
    // that there is none.
    EXPECT_EQ(Use<Audio>().Output() == AudioOutput::Silent, log.Contains("no sound card"));
    auto* source = SceneObject::Create("Source")->Add<AudioSource>();
    source->SetClip(AudioClip::Decode(Testing::SoundFile(Testing::SoundFormat::Opus, 1, Tone(500))));
    source->SetMute(true);
    source->Play();
    // Waits for a condition instead of counting frames, so nothing is assumed about how far the
    // clock moves in each.
    EXPECT_TRUE(StepUntil([&] { return source->Time() > 0; }));
    EXPECT_TRUE(StepUntil([&] { return !source->IsPlaying(); }));
}

} // namespace
} // namespace Engine

/*
 * Checks the sound component by listening: the engine mixes into a loopback buffer, and each
 * tone's amplitude tells which sounds are playing and how loudly. The constructor measures one
 * tone at full volume, and later readings are divided by that. The three tones have different
 * frequencies, so they can be told apart in a single mix. Recorded failure events cover the sounds
 * that never become audible.
 */
#include "base/Format.h"
#include "engine/audio/Audio.h"
#include "tests/framework/presentation/host/PresentationTest.h"
#include "tests/media/MediaFiles.h"

namespace Testing {
namespace {

using testing::DoubleNear;
using testing::ElementsAre;

class SoundTest : public PresentationTest {
protected:
    // `m_Full` is still 1 during this first Hear(), so the reading is the raw amplitude. The lower
    // bound catches a silent output, which would make every later division meaningless. Stopping
    // the tone gives its agent back to "Pair".
    SoundTest() {
        Engine::Use<Engine::Audio>().SetOutput(Engine::AudioOutput::Loopback);
        const int id = Play(400);
        m_Full = Hear()[0];
        EXPECT_GT(m_Full, 0.05);
        sounds->StopSound(id);
    }

    // Looping is forced because the tones last two seconds and some tests listen for longer. The
    // id is returned even if the group then turns the sound down.
    int Play(int hertz, PlaySoundParams params = {}, const char* group = "Pair") {
        params.Loop = true;
        const int id = sounds->PlaySound(Base::Format("Assets/{0}.ogg", hertz), group, 0, params);
        Settle();
        return id;
    }

    /// How loud each of the three tones is in the next moment's mix; 1 is full volume.
    std::array<double, 3> Hear() {
        // The first steps let recent changes reach the output, and the mix gathered so far is
        // discarded, so the reading holds nothing from before them.
        Step(2);
        std::ignore = Engine::Use<Engine::Audio>().TakeMix();
        Step(3);
        const std::vector<float> mix = Engine::Use<Engine::Audio>().TakeMix();
        return {Amplitude(mix, 400) / m_Full, Amplitude(mix, 1000) / m_Full, Amplitude(mix, 2500) / m_Full};
    }

    // Tones that are not mentioned must be silent: Levels(0.4) expects 0.4, 0 and 0, each within
    // 0.1.
    static auto Levels(double low, double middle = 0, double high = 0) {
        return ElementsAre(DoubleNear(low, 0.1), DoubleNear(middle, 0.1), DoubleNear(high, 0.1));
    }

    // Registered before the constructor's body runs, but after the base class has started the
    // event component.
    std::vector<PlaySoundFailureEventArgs>& failed =
        Record<PlaySoundFailureEventArgs>(MsgEvent::Sound::PlaySoundFailure);

private:
    double m_Full = 1;
};

TEST_F(SoundTest, SoundsTakeAgentsByPriorityThenAge) {
    const int first = Play(400, {.VolumeInSoundGroup = 0.5F});
    Play(1000, {.VolumeInSoundGroup = 0.5F});
    // Both agents are taken by equal priorities, so the older sound, 400 Hz, has to go.
    Play(2500, {.Priority = 10, .VolumeInSoundGroup = 0.5F});
    EXPECT_THAT(Hear(), Levels(0, 0.5, 0.5));
    EXPECT_FALSE(sounds->StopSound(first));
    // Now age no longer decides: 1000 Hz has a lower priority than the 10 of 2500 Hz and is
    // replaced.
    Play(400, {.Priority = 64, .VolumeInSoundGroup = 0.5F});
    EXPECT_THAT(Hear(), Levels(0.5, 0, 0.5));

    // The playing sounds have priorities 64 and 10, both above 5, so this one is turned away. Its
    // load must be given back, like that of the 1000 Hz sound replaced earlier.
    Play(1000, {.Priority = 5});
    ASSERT_EQ(failed.size(), 1);
    EXPECT_EQ(failed[0].ErrorCode, PlaySoundErrorCode::IgnoredDueToLowPriority);
    EXPECT_EQ(failed[0].PlaySoundParams.Priority, 5);
    EXPECT_EQ(LoadCount("Assets/1000.ogg"), 0);
}

TEST_F(SoundTest, TheGroupAndTheMixerScaleTheVolume) {
    Play(1000, {}, "Quiet");
    // Has the same priority as the sound that is playing, which this group does not let go, so it
    // stays silent.
    Play(2500, {}, "Quiet");
    EXPECT_THAT(Hear(), Levels(0, 0.5));
    sounds->GetSoundGroup("Quiet")->SetVolume(0.5F);
    // The factors multiply: 0.5 from the mixer times 0.5 from the group is 0.25.
    EXPECT_THAT(Hear(), Levels(0, 0.25));
    sounds->GetSoundGroup("Quiet")->SetMute(true);
    EXPECT_THAT(Hear(), Levels(0));
}

TEST_F(SoundTest, FadesComeBackToTheVolumeThatWasSet) {
    const int id = Play(400, {.VolumeInSoundGroup = 0.8F, .FadeInSeconds = 4});
    StepSeconds(2);
    // Halfway through a fade of four seconds to 0.8.
    EXPECT_THAT(Hear(), Levels(0.4));
    sounds->PauseSound(id, 1);
    StepSeconds(1.1F);
    EXPECT_THAT(Hear(), Levels(0));
    sounds->ResumeSound(id, 1);
    StepSeconds(1.1F);
    // The pause caught the fade at about 0.4, but resuming must aim for the 0.8 that was asked
    // for.
    EXPECT_THAT(Hear(), Levels(0.8));
    sounds->StopAllLoadedSounds(4);
    StepSeconds(2);
    EXPECT_THAT(Hear(), Levels(0.4));
    StepSeconds(2);
    // The fade has ended in a stop, not a pause, so there is nothing left to resume.
    sounds->ResumeSound(id);
    EXPECT_THAT(Hear(), Levels(0));
}

TEST_F(SoundTest, ASoundFollowsItsEntityAndEndsWithIt) {
    entities->ShowEntity<TracedEntity>(1, "Assets/Box.template", "Props");
    Settle();
    auto& started = Record<PlaySoundSuccessEventArgs>(MsgEvent::Sound::PlaySoundSuccess);
    sounds->PlaySound("Assets/1000.ogg", "Pair", 0, {.Loop = true}, entities->GetEntity(1), ui);
    Settle();
    ASSERT_EQ(started.size(), 1);
    EXPECT_EQ(started[0].UserData, ui);
    EXPECT_NEAR(started[0].SoundAgent->Length(), 2, 0.01);
    started[0].BindingEntity->Owner().SetPosition({1, 2, 3});
    EXPECT_THAT(Hear(), Levels(0, 1));
    EXPECT_EQ(dynamic_cast<Engine::Component&>(started[0].SoundAgent->Helper()).Owner().Position(),
              Engine::Vec3(1, 2, 3));
    entities->HideEntity(1);
    // No Settle() is needed, since Hear() steps the engine itself. Hiding the entity must stop the
    // sound and also return its asset.
    EXPECT_THAT(Hear(), Levels(0));
    EXPECT_EQ(LoadCount("Assets/1000.ogg"), 0);
}

TEST_F(SoundTest, FailuresAreEventsAndCancelledLoadsAreSilent) {
    sounds->PlaySound("Assets/400.ogg", "Nowhere");
    sounds->PlaySound("Assets/400.ogg", "Empty");
    sounds->PlaySound("Assets/Missing.ogg", "Pair");
    // This asset loads without trouble; it is the agent that cannot use it, which gives a
    // different error code from a failed load.
    sounds->PlaySound("Assets/Note.txt", "Pair");
    const int cancelled = sounds->PlaySound("Assets/2500.ogg", "Pair");
    // A sound that is still loading can be stopped but not paused.
    EXPECT_REFUSED(sounds->PauseSound(cancelled), "Can not find sound");
    EXPECT_TRUE(sounds->StopSound(cancelled));
    EXPECT_THROW(sounds->PlaySound("", "Pair"), Base::Error);
    Settle();
    EXPECT_THAT(sounds->GetAllLoadingSoundSerialIds(), testing::IsEmpty());

    // The agent that refused the text must not give it back a second time.
    Play(1000);
    EXPECT_THAT(Hear(), Levels(0, 1));
    std::vector<PlaySoundErrorCode> codes;
    std::ranges::transform(failed, std::back_inserter(codes), &PlaySoundFailureEventArgs::ErrorCode);
    using enum PlaySoundErrorCode;
    // The codes come in the order of the calls, and there is none for the cancelled sound.
    EXPECT_THAT(codes, ElementsAre(SoundGroupNotExist, SoundGroupHasNoAgent, LoadAssetFailure, SetSoundAssetFailure));
    EXPECT_EQ(LoadCount("Assets/Note.txt") + LoadCount("Assets/2500.ogg"), 0);
}

} // namespace
} // namespace Testing

#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Scenes.h"
#include "tests/journeys/player/Journey.h"
#include "tools/content/sound/Loudness.h"

#include <gtest/gtest.h>

#include <iostream>

namespace Testing {
namespace {

/// A hotspot's page plays nothing of its own: the battle scene goes on sounding under it.
class HotspotSound : public testing::Test {
protected:
    void SetUp() override {
        app.options.audioOutput = Engine::AudioOutput::Loopback;
        app.Launch();
        Play("include steps/battle-enter.drive");
    }
    void TearDown() override { app.Quit(); }

    void Play(const std::string& lines) { Journey("lines", lines).Play(app); }

    /// LUFS of what the app mixes over the next `seconds`.
    double Listen(float seconds) {
        std::ignore = Engine::Use<Engine::Audio>().TakeMix();
        app.visitor.Step(seconds);
        const std::vector<float> mix = Engine::Use<Engine::Audio>().TakeMix();
        Content::Sound sound{Engine::Audio::kMixRate,
                             {Content::Samples(mix.size() / 2), Content::Samples(mix.size() / 2)}};
        for (std::size_t i = 0; i < mix.size() / 2; ++i) {
            sound.channels[0][i] = mix[2 * i];
            sound.channels[1][i] = mix[2 * i + 1];
        }
        return Content::Loudness(sound);
    }

    AppUnderTest app;
};

TEST_F(HotspotSound, ThePageIsHeardOverTheScenesAmbienceAtItsOwnLevel) {
    Play("include steps/sand-table.drive\nclick Button_RestoreScene\nwait-gone scenesBtns/Battle0/LoadingInfo\n"
         "click scenesBtns/Battle0\nclick IntroducePanel/Button_Hide\nclick MainPanel/Button_PlayOrPause\nstep 1");
    // A whole loop each time, as the fighting in it comes and goes.
    const auto loop = static_cast<float>(
        Engine::Scenes::FindObject("Weather")->Require<Engine::AudioSource>()->Clip()->ExactLength());
    const double scene = Listen(loop);
    Play("click-object Hotspots/Road\nwait-web h1\nstep 1");
    const double page = Listen(loop);
    EXPECT_GT(scene, -40) << "LUFS of the ambience with the narration paused";
    EXPECT_NEAR(page, scene, 0.5) << "LUFS with the page open";
    std::cout << "Xinxu, narration paused: " << scene << " LUFS in the scene, " << page
              << " with a hotspot's page open\n";
}

} // namespace
} // namespace Testing

#include "app/battle/Types.h"
#include "app/ui/Types.h"
#include "engine/Types.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Scenes.h"
#include "tests/engine/support/EngineTest.h"
#include "tools/content/sound/Loudness.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <set>

namespace GM {
namespace {

using Content::Samples;

/// Each battle scene's ambience, heard from the mix as a visitor hears it, beside the narration that opens it.
struct Battle {
    const char* scene;
    const char* narration;
};

void PrintTo(const Battle& battle, std::ostream* out) {
    *out << battle.scene;
}

constexpr Battle kBattles[] = {{"Battle1001", "XinXu"},
                               {"Battle1002", "GuangHuaPu"},
                               {"Battle1003", "JiaoShanPu"},
                               {"Battle1004", "JieShou"},
                               {"Battle1005", "Rearguard"}};

/// Seconds of a level envelope's step.
constexpr double kWindow = 0.05;

/// The most that a bed's level envelope may correlate with itself at any lag shorter than the ambience's loop, once it
/// has first fallen to nothing. The beds, which do not repeat within it, reach 0.05 to 0.24; a bed whose pattern comes
/// round again sooner reaches 0.7 or more, and one that loops sooner reaches 1.
constexpr double kRecurrence = 0.25;

class AmbienceTest : public Testing::EngineTest, public testing::WithParamInterface<Battle> {
protected:
    AmbienceTest() {
        Engine::RegisterTypes();
        RegisterUITypes();
        RegisterBattleTypes();
        MountContent();
        Engine::Use<Engine::Audio>().SetOutput(Engine::AudioOutput::Loopback);
    }

    /// Left and right, as the loopback mixed them over `seconds`.
    Content::Sound Listen(double seconds) {
        std::ignore = Engine::Use<Engine::Audio>().TakeMix();
        for (double heard = 0; heard < seconds; heard += 0.1) {
            runtime->Step(0.1F, Engine::Drawing::Skipped);
        }
        const std::vector<float> mix = Engine::Use<Engine::Audio>().TakeMix();
        Content::Sound sound{Engine::Audio::kMixRate, {Samples(mix.size() / 2), Samples(mix.size() / 2)}};
        for (std::size_t i = 0; i < mix.size() / 2; ++i) {
            sound.channels[0][i] = mix[2 * i];
            sound.channels[1][i] = mix[2 * i + 1];
        }
        return sound;
    }
};

/// Decibels of the mean power of both channels in each window.
std::vector<double> Levels(const Content::Sound& sound, const std::function<double(const Samples&, std::size_t)>& at) {
    const auto step = static_cast<std::size_t>(kWindow * sound.sampleRate);
    std::vector<double> levels;
    for (std::size_t start = 1; start + step <= sound.channels[0].size(); start += step) {
        double power = 0;
        for (const Samples& channel : sound.channels) {
            for (std::size_t i = start; i < start + step; ++i) {
                power += std::pow(at(channel, i), 2);
            }
        }
        levels.push_back(10 * std::log10(power / double(step) + 1e-12));
    }
    return levels;
}

double Mean(std::span<const double> values) {
    return std::accumulate(values.begin(), values.end(), 0.0) / double(values.size());
}

/// Unmoved by a shot or a splash that fills less than half of them.
double Median(std::span<const double> values) {
    std::vector<double> sorted(values.begin(), values.end());
    std::ranges::nth_element(sorted, sorted.begin() + std::ptrdiff_t(sorted.size() / 2));
    return sorted[sorted.size() / 2];
}

/// How far the median of the `span` windows after each place differs from that of those before.
std::vector<double> Steps(const std::vector<double>& levels, std::size_t span) {
    std::vector<double> steps(levels.size(), 0);
    for (std::size_t i = span; i + span <= levels.size(); ++i) {
        const std::span all(levels);
        steps[i] = std::abs(Median(all.subspan(i, span)) - Median(all.subspan(i - span, span)));
    }
    return steps;
}

/// The largest step at a loop point, and the step that 99 in a hundred other places stay below. The windows begin
/// `start` seconds into the clip.
std::pair<double, double> SeamAndUsual(const std::vector<double>& steps, double loop, double start) {
    const auto seam = [&](std::size_t i) {
        const double time = double(i) * kWindow + start;
        return std::abs(time - loop * std::round(time / loop)) < 3 * kWindow;
    };
    double atSeam = 0;
    std::vector<double> others;
    for (std::size_t i = 0; i < steps.size(); ++i) {
        if (steps[i] == 0) {
            continue;
        }
        if (seam(i)) {
            atSeam = std::max(atSeam, steps[i]);
        } else {
            others.push_back(steps[i]);
        }
    }
    std::ranges::sort(others);
    return {atSeam, others[others.size() * 99 / 100]};
}

/// The highest correlation of the level envelope with itself at a lag shorter than `loop`, that lag in seconds, and the
/// lag at which the correlation first falls to nothing: a pulse that comes round sooner than `loop` shows as a second
/// hill. The hill at lag 0 is passed over, and so is the foot of the one at `loop` itself, which is as wide.
struct Repeat {
    double correlation = -1;
    double lag = 0;
    double fallen = 0;
};

Repeat Recurrence(std::vector<double> levels, double loop) {
    const double mean = Mean(levels);
    for (double& level : levels) {
        level -= mean;
    }
    const auto correlation = [&](std::size_t lag) {
        double product = 0;
        double power = 0;
        for (std::size_t i = 0; i + lag < levels.size(); ++i) {
            product += levels[i] * levels[i + lag];
            power += levels[i] * levels[i];
        }
        return product / power;
    };
    const auto lags = static_cast<std::size_t>(loop / kWindow);
    std::size_t fallen = 1;
    while (fallen < lags && correlation(fallen) > 0) {
        ++fallen;
    }
    Repeat highest{.fallen = double(fallen) * kWindow};
    for (std::size_t lag = fallen; lag + fallen < lags; ++lag) {
        if (const double value = correlation(lag); value > highest.correlation) {
            highest.correlation = value;
            highest.lag = double(lag) * kWindow;
        }
    }
    return highest;
}

TEST_P(AmbienceTest, SitsNearTheNarrationAndLoopsWithoutASeam) {
    Engine::SceneObject* voice =
        Spawn(R"({"components": {"AudioSource": {"clip": "Assets/GameMain/Sounds/Sound/Battle/)" +
              std::string(GetParam().narration) + R"(.ogg", "loop": false}}})");
    const auto* narrator = voice->Require<Engine::AudioSource>();
    const double narration = Content::Loudness(Listen(narrator->Clip()->ExactLength()));
    Engine::Destroy(voice);

    Engine::Scenes::LoadNow(std::string("Assets/GameMain/Scenes/") + GetParam().scene + ".scene");
    Step();
    const auto* weather = Engine::Scenes::FindObject("Weather")->Require<Engine::AudioSource>();
    ASSERT_TRUE(weather->IsPlaying());
    const double loop = weather->Clip()->ExactLength();
    const double start = weather->Time();
    const Content::Sound ambience = Listen(2 * loop + 1);
    const double level = Content::Loudness(ambience) - narration;
    EXPECT_GT(level, -10) << "dB against the narration";
    EXPECT_LT(level, -4) << "dB against the narration";

    // A second either side: the level, and the level of the sound's slope against it, which rises with its pitch.
    const auto sample = [](const Samples& channel, std::size_t i) { return channel[i]; };
    const auto slope = [](const Samples& channel, std::size_t i) { return channel[i] - channel[i - 1]; };
    const std::vector<double> levels = Levels(ambience, sample);
    std::vector<double> brightness = Levels(ambience, slope);
    std::ranges::transform(brightness, levels, brightness.begin(), std::minus<>());
    const auto [levelSeam, levelUsual] = SeamAndUsual(Steps(levels, 20), loop, start);
    const auto [pitchSeam, pitchUsual] = SeamAndUsual(Steps(brightness, 20), loop, start);
    EXPECT_LE(levelSeam, levelUsual) << "dB of level across the loop point";
    EXPECT_LE(pitchSeam, pitchUsual) << "dB of brightness across the loop point";
    const Repeat repeat = Recurrence(levels, loop);
    EXPECT_LT(repeat.correlation, kRecurrence) << "of the envelope's correlation at a repeat shorter than the loop";

    std::cout << GetParam().scene << ": " << loop << " s loop, " << level << " dB against the narration; across the "
              << "seam " << levelSeam << " dB of level (elsewhere 99% below " << levelUsual << "), " << pitchSeam
              << " dB of brightness (" << pitchUsual << "); recurrence " << repeat.correlation << " at " << repeat.lag
              << " s, from " << repeat.fallen << " s\n";

    // Each other bed that loops in the scene, such as a camp fire's, heard alone as by a visitor standing at it: it
    // must not come round again any sooner than the ambience does.
    std::vector<Engine::AudioSource*> sources = Engine::Scenes::FindComponents<Engine::AudioSource>();
    for (Engine::AudioSource* source : sources) {
        source->Stop();
    }
    std::set<const Engine::AudioClip*> heard{weather->Clip().get()};
    for (Engine::AudioSource* bed : sources) {
        if (!bed->Loop() || !heard.insert(bed->Clip().get()).second) {
            continue;
        }
        bed->SetSpatialBlend(0);
        bed->Play();
        const Repeat alone = Recurrence(Levels(Listen(2 * loop + 1), sample), loop);
        bed->Stop();
        EXPECT_LT(alone.correlation, kRecurrence) << "of the envelope's correlation of " << bed->Clip()->AssetName()
                                                  << " at a repeat shorter than the ambience's loop";
        std::cout << "  " << bed->Clip()->AssetName() << " alone, " << bed->Clip()->ExactLength()
                  << " s loop: recurrence " << alone.correlation << " at " << alone.lag << " s, from " << alone.fallen
                  << " s\n";
    }
}

INSTANTIATE_TEST_SUITE_P(Battles, AmbienceTest, testing::ValuesIn(kBattles),
                         [](const auto& battle) { return std::string(battle.param.scene); });

} // namespace
} // namespace GM

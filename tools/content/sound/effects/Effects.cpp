#include "tools/content/sound/effects/Effects.h"

#include "tools/content/sound/effects/BronzeDrum.h"
#include "tools/content/sound/effects/Synthesis.h"

#include <algorithm>
#include <cmath>

namespace Content {
namespace {

constexpr std::pair<const char*, DrumVoice> kDrums[] = {
    {"Wanjiaba", {247, 1.7, 0.3}}, {"Shizhaishan", {208, 3.6, 0.85}}, {"Lengshuichong", {131, 2.4, 0.3}},
    {"Zunyi", {185, 2.6, 0.55}},   {"Majiang", {220, 3.2, 1.0}},      {"Beiliu", {82, 3.8, 0.45}},
    {"Lingshan", {104, 3.2, 0.4}}, {"Ximeng", {156, 3.0, 0.8}}};

/// Each kind of choice has its own note of the workshop music's scale.
constexpr std::pair<const char*, double> kChimes[] = {{"Type", 392.0},  {"Size", 440.0},    {"Decoration", 493.9},
                                                      {"Ear", 587.3},   {"Pattern", 659.3}, {"Alloy", 784.0},
                                                      {"Tuning", 880.0}};

Curve Steady(double value) {
    return [=](double) { return value; };
}

/// Sprinkles short sounds at random times, most of them faint.
void Scatter(Samples& samples, double seconds, double perSecond, double gain, Chance& chance,
             const std::function<Samples()>& make) {
    for (int i = 0; i < seconds * perSecond; ++i) {
        const std::size_t at = SampleAt(chance.Between(0, seconds));
        const double level = gain * std::pow(chance.Between(0.3, 1), 4);
        MixInto(samples, make(), at, level);
    }
}

/// Noise is made this many seconds longer than its loop, and the overhang is faded into the start.
constexpr double kSeam = 0.5;

Samples Looped(Samples samples, double seconds) {
    samples.resize(SampleAt(seconds) + SampleAt(kSeam));
    for (std::size_t i = 0; i < SampleAt(kSeam); ++i) {
        const double angle = std::numbers::pi / 2 * double(i) / SampleAt(kSeam);
        samples[i] *= static_cast<float>(std::sin(angle));
        samples[SampleAt(seconds) + i] *= static_cast<float>(std::cos(angle));
    }
    WrapTail(samples, SampleAt(seconds));
    return samples;
}

/// A small bronze bell.
Samples Chime(double hertz) {
    return Strike({{hertz, 1, 0.9},
                   {hertz * 1.004, 0.3, 0.9},
                   {hertz * 1.19, 0.12, 0.5},
                   {hertz * 2.42, 0.35, 0.45},
                   {hertz * 2.98, 0.22, 0.3},
                   {hertz * 4.7, 0.1, 0.16},
                   {hertz * 6.3, 0.05, 0.08}});
}

/// A tap on a block of hard wood.
Samples Knock(double hertz, double ring) {
    Chance chance(1);
    Samples samples = Strike({{hertz, 1, ring}, {hertz * 1.58, 0.45, ring * 0.7}, {hertz * 2.8, 0.25, ring * 0.4}});
    MixInto(samples, Burst(hertz * 3, 1, 0.015, chance), 0, 0.5);
    return samples;
}

/// Two strokes of a scraper, with the metal singing under it.
Samples Polish() {
    constexpr double kStroke = 0.42;
    Chance chance(2);
    const Curve grit = Wander(2 * kStroke, 170, 0.45, 1, chance);
    const Curve speed = [](double time) { return std::abs(std::sin(std::numbers::pi * time / kStroke)); };
    const Curve level = [&](double time) { return std::pow(speed(time), 1.5) * grit(time); };
    Samples samples = Hiss(2 * kStroke, [&](double time) { return 1800 + 1500 * speed(time); }, 1.1, level, chance);
    for (const double hertz : {742.0, 1263.0, 1905.0, 2871.0}) {
        MixInto(samples, Hiss(2 * kStroke, Steady(hertz), 60, level, chance), 0, 0.35);
    }
    FadeEnds(samples, 0, SampleAt(0.05));
    return samples;
}

/// Wood burning, and its crackles at random times. A camp fire is heard from close by for as long as a visitor stays,
/// so its loop is as long as the shortest of the battles' ambiences, `Night`: a shorter one lets the pattern of its
/// crackles be heard coming round before the ambience does.
Samples Fire() {
    constexpr double kLength = 34;
    Chance chance(3);
    Samples samples = Hiss(kLength + kSeam, Steady(130), 0.7, Wander(kLength, 5, 0.5, 1, chance), chance);
    MixInto(samples, Hiss(kLength + kSeam, Steady(1100), 0.4, Wander(kLength, 9, 0.05, 0.25, chance), chance), 0);
    Scatter(samples, kLength + kSeam, 22, 3, chance, [&] {
        const double hertz = chance.Between(1200, 5500);
        return Burst(hertz, 1.5, chance.Between(0.006, 0.03), chance);
    });
    return Looped(std::move(samples), kLength);
}

/// A heavy stream that sizzles, its note rising as the mould fills.
Samples Pour() {
    constexpr double kLength = 5;
    Chance chance(4);
    Samples samples =
        Hiss(kLength, [](double time) { return 190 + 45 * time; }, 3, Wander(kLength, 16, 0.3, 1, chance), chance);
    MixInto(samples, Hiss(kLength, Steady(4800), 0.8, Wander(kLength, 25, 0.1, 0.3, chance), chance), 0);
    Scatter(samples, kLength, 26, 1.6, chance, [&] { return Bubble(chance.Between(150, 520)); });
    Scatter(samples, kLength, 30, 1.2, chance, [&] { return Burst(chance.Between(3000, 7000), 2, 0.012, chance); });
    FadeEnds(samples, SampleAt(0.3), SampleAt(1.4));
    return samples;
}

/// A wooden die pressed into clay.
Samples Stamp() {
    Chance chance(5);
    Samples samples = Strike({{96, 1, 0.32}, {171, 0.7, 0.2}, {318, 0.5, 0.12}, {587, 0.25, 0.07}});
    MixInto(samples, Burst(700, 0.7, 0.12, chance), 0, 0.9);
    MixInto(samples, Knock(420, 0.06), SampleAt(0.22), 0.12);
    return samples;
}

/// A rifle far off: the hills answer, each time duller.
Samples Shot() {
    Chance chance(6);
    Samples samples = Burst(900, 0.5, 0.1, chance);
    MixInto(samples, Burst(160, 0.8, 0.35, chance), 0, 1.1);
    MixInto(samples, Burst(260, 0.5, 2.4, chance), SampleAt(0.03), 0.16);
    for (const double delay : {0.31, 0.58, 0.97}) {
        MixInto(samples, Burst(200 / delay, 0.6, 0.5 + delay, chance), SampleAt(delay), 0.05 / delay);
    }
    return samples;
}

/// Water over stones, and the lap of the current against the banks.
Samples RiverBed(double seconds, Chance& chance) {
    Samples samples = Hiss(seconds + kSeam, Steady(520), 0.4, Wander(seconds, 1.5, 0.35, 0.55, chance), chance);
    MixInto(samples, Hiss(seconds + kSeam, Steady(2600), 0.5, Wander(seconds, 4, 0.1, 0.22, chance), chance), 0);
    Scatter(samples, seconds + kSeam, 170, 0.55, chance,
            [&] { return Bubble(380 * std::exp2(chance.Between(0, 2.7))); });
    return Looped(std::move(samples), seconds);
}

Samples River() {
    Chance chance(7);
    return RiverBed(12, chance);
}

Samples Wind() {
    constexpr double kLength = 16;
    Chance chance(8);
    const Curve gust = Wander(kLength, 0.55, 0.3, 1, chance);
    const auto rising = [&](double calm, double more) { return [=](double time) { return calm + more * gust(time); }; };
    Samples samples = Hiss(kLength + kSeam, rising(140, 260), 0.8, gust, chance);
    MixInto(samples, Hiss(kLength + kSeam, rising(380, 420), 9, rising(-0.08, 0.4), chance), 0);
    MixInto(samples, Hiss(kLength + kSeam, Steady(2400), 0.5, rising(-0.02, 0.1), chance), 0);
    return Looped(std::move(samples), kLength);
}

/// Wind over open hills: a low roar that swells and falls in slow gusts, with no note of its own.
Samples HillWind(double seconds, double gusts, Chance& chance) {
    const Curve gust = Wander(seconds, gusts, 0.35, 1, chance);
    Samples samples = Hiss(seconds + kSeam, [&](double time) { return 150 + 220 * gust(time); }, 0.8, gust, chance);
    MixInto(samples,
            Hiss(seconds + kSeam, Steady(2400), 0.5, [&](double time) { return 0.02 + 0.07 * gust(time); }, chance), 0);
    return Looped(std::move(samples), seconds);
}

/// One report of a rifle some kilometres off: the air has taken its crack, and the hills roll it on.
Samples FarShot(Chance& chance) {
    Samples shot = Burst(chance.Between(450, 800), 0.5, 0.07, chance);
    MixInto(shot, Burst(chance.Between(130, 190), 0.7, 0.3, chance), 0, 1.1);
    const double echo = chance.Between(170, 280);
    MixInto(shot, Burst(echo, 0.5, chance.Between(1.4, 2.8), chance), SampleAt(0.04), 0.12);
    return Biquad::LowPass(chance.Between(1100, 2600) / kEffectRate)(std::move(shot));
}

/// A shell bursting beyond the ridges: a dull thud and a long rumble.
Samples FarGun(Chance& chance) {
    Samples boom = Burst(chance.Between(50, 70), 0.6, 3.2, chance);
    MixInto(boom, Burst(chance.Between(110, 160), 0.5, 1.4, chance), 0, 0.6);
    return Biquad::LowPass(380.0 / kEffectRate)(std::move(boom));
}

/// Rifles, machine guns and now and then a gun, far off and at irregular times, laid round a loop of `seconds`: what
/// rings on past its end comes in again at its start. `busy` scales how often they are heard.
Samples DistantFighting(double seconds, double busy, Chance& chance) {
    Samples samples(SampleAt(seconds));
    // One at a time, so that the order in which the chances are drawn is fixed.
    const auto add = [&](double gain, std::size_t at, const Samples& sound) { MixInto(samples, sound, at, gain); };
    for (int i = 0; i < seconds * 0.8 * busy; ++i) {
        const double level = std::pow(chance.Between(0.3, 1), 2);
        const std::size_t at = SampleAt(chance.Between(0, seconds));
        add(level, at, FarShot(chance));
    }
    for (int i = 0; i < seconds * 0.06 * busy; ++i) {
        const std::size_t at = SampleAt(chance.Between(0, seconds));
        const double gap = chance.Between(0.09, 0.13);
        const double level = std::pow(chance.Between(0.3, 0.9), 2);
        const int rounds = static_cast<int>(chance.Between(4, 13));
        for (int round = 0; round < rounds; ++round) {
            const double each = level * chance.Between(0.6, 1);
            add(each, at + SampleAt(gap * round), FarShot(chance));
        }
    }
    for (int i = 0; i < seconds * 0.03 * busy; ++i) {
        const double level = 1.6 * chance.Between(0.4, 1);
        const std::size_t at = SampleAt(chance.Between(0, seconds));
        add(level, at, FarGun(chance));
    }
    WrapTail(samples, SampleAt(seconds));
    return samples;
}

/// Wind on the hills, with fighting far off `busy` times as often as on a held line.
Samples HillsUnderFire(double seconds, unsigned seed, double gusts, double busy, double loudness) {
    Chance chance(seed);
    Samples samples = HillWind(seconds, gusts, chance);
    MixInto(samples, DistantFighting(seconds, busy, chance), 0, loudness);
    return samples;
}

/// A held line under fire: wind in the hills, and the fighting on either side.
Samples Battle() {
    return HillsUnderFire(41, 9, 0.3, 1, 1.6);
}

/// A winter night in the hills, quiet but for a shot now and then from the pursuers.
Samples Night() {
    return HillsUnderFire(34, 11, 0.2, 0.12, 0.8);
}

/// The river at the bridge, with the fighting on the far bank faint behind it.
Samples Crossing() {
    constexpr double kLength = 37;
    Chance chance(12);
    Samples samples = RiverBed(kLength, chance);
    MixInto(samples, HillWind(kLength, 0.25, chance), 0, 0.35);
    MixInto(samples, DistantFighting(kLength, 0.35, chance), 0, 0.9);
    return samples;
}

} // namespace

std::vector<Effect> AllEffects() {
    std::vector<Effect> effects;
    const auto add = [&](std::string name, const std::function<Samples()>& make) {
        effects.push_back({std::move(name), [make] { return Sound{kEffectRate, {make()}}; }});
    };
    for (const auto& drum : kDrums) {
        add(std::string("Sound/Drum/Centre") + drum.first, [drum] { return StrikeDrum(drum.second, Stroke::Centre); });
        add(std::string("Sound/Drum/Rim") + drum.first, [drum] { return StrikeDrum(drum.second, Stroke::Rim); });
    }
    for (const auto& chime : kChimes) {
        add(std::string("UISound/Select") + chime.first, [chime] { return Chime(chime.second); });
    }
    add("UISound/Click", [] { return Knock(880, 0.16); });
    add("UISound/Tick", [] { return Knock(1760, 0.06); });
    add("Sound/Effects/Polish", Polish);
    add("Sound/Effects/Fire", Fire);
    add("Sound/Effects/Pour", Pour);
    add("Sound/Effects/Stamp", Stamp);
    add("Sound/Effects/Shot", Shot);
    add("Sound/Effects/River", River);
    add("Sound/Effects/Wind", Wind);
    add("Sound/Effects/Battle", Battle);
    add("Sound/Effects/Crossing", Crossing);
    add("Sound/Effects/Night", Night);
    return effects;
}

} // namespace Content

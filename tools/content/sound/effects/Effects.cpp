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

Samples Fire() {
    constexpr double kLength = 9;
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

Samples River() {
    constexpr double kLength = 12;
    Chance chance(7);
    Samples samples = Hiss(kLength + kSeam, Steady(520), 0.4, Wander(kLength, 1.5, 0.35, 0.55, chance), chance);
    MixInto(samples, Hiss(kLength + kSeam, Steady(2600), 0.5, Wander(kLength, 4, 0.1, 0.22, chance), chance), 0);
    Scatter(samples, kLength + kSeam, 170, 0.55, chance,
            [&] { return Bubble(380 * std::exp2(chance.Between(0, 2.7))); });
    return Looped(std::move(samples), kLength);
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
    return effects;
}

} // namespace Content

/*
 * Computes the raw waveforms of sound effects from decaying sine tones and filtered noise. Strike
 * and Bubble work out their tones directly, while Burst is Hiss with a fixed band and a falling
 * level, and Wander makes curves that suit Hiss. The noise and Wander draw from the caller's
 * Chance, so the order of calls decides what each one gets.
 */
#include "tools/content/sound/effects/Synthesis.h"

#include <algorithm>
#include <cmath>
#include <complex>

namespace Content {
namespace {

/// What is left after `seconds` of something that falls by 60 dB in `ring`.
double Decay(double seconds, double ring) {
    return FromDecibels(-60 * seconds / ring);
}

} // namespace

Samples Strike(const std::vector<Mode>& modes) {
    // The longest ring sets the length, so `modes` must not be empty.
    Samples samples(SampleAt(std::ranges::max(modes, {}, &Mode::ring).ring));
    for (const Mode& mode : modes) {
        const auto turn = std::polar(Decay(1.0 / kEffectRate, mode.ring), kTwoPi * mode.hertz / kEffectRate);
        // Modes at 19,200 Hz (48,000 / 2.5) or above stay silent. A real starting value makes the
        // imaginary part a sine that begins at 0.
        std::complex<double> state = mode.hertz < kEffectRate / 2.5 ? mode.amplitude : 0;
        for (std::size_t i = 0; i < std::min(SampleAt(2 * mode.ring), samples.size()); ++i, state *= turn) {
            samples[i] += static_cast<float>(state.imag());
        }
    }
    FadeEnds(samples, SampleAt(0.001), samples.size() / 5);
    return samples;
}

Samples Hiss(double seconds, const Curve& hertz, double q, const Curve& level, Chance& chance) {
    constexpr std::size_t kStep = 16;
    Samples samples(SampleAt(seconds));
    Biquad first = Biquad::BandPass(0.1, q);
    Biquad second = first;
    double gain = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        if (i % kStep == 0) {
            const double time = double(i) / kEffectRate;
            const double frequency = hertz(time) / kEffectRate;
            first.Retune(Biquad::BandPass(frequency, q));
            second.Retune(first);
            // Noise power grows with the bandwidth, about frequency / q, and this evens it out:
            // 4,800 Hz with q 1 gives sqrt(1 / 0.1) / 2, about 1.58. The frequency must be above
            // 0.
            gain = level(time) * std::sqrt(q / frequency) / 2;
        }
        samples[i] = static_cast<float>(gain) * second(first(static_cast<float>(chance.Between(-1, 1))));
    }
    return samples;
}

Samples Burst(double hertz, double q, double ring, Chance& chance) {
    return Hiss(ring, [=](double) { return hertz; }, q, [=](double time) { return Decay(time, ring); }, chance);
}

Samples Bubble(double hertz) {
    const double ring = 45 / hertz;
    Samples samples(SampleAt(ring));
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const double time = double(i) / kEffectRate;
        // The pitch is the slope of the phase, hertz * (1 + 0.8 * time / ring): a 900 Hz bubble
        // lasts 0.05 s and ends near 1,620 Hz.
        samples[i] = static_cast<float>(std::sin(kTwoPi * hertz * time * (1 + 0.4 * time / ring)) * Decay(time, ring));
    }
    FadeEnds(samples, SampleAt(0.002), 0);
    return samples;
}

Curve Wander(double seconds, double perSecond, double low, double high, Chance& chance) {
    std::vector<double> values(static_cast<std::size_t>(seconds * perSecond) + 1);
    std::ranges::generate(values, [&] { return chance.Between(low, high); });
    return [=](double time) {
        // At `seconds` the place equals values.size(), which wraps to value 0, so the ends join.
        const double place = time / seconds * double(values.size());
        const auto index = static_cast<std::size_t>(place);
        const double ease = 0.5 - 0.5 * std::cos(std::numbers::pi * (place - double(index)));
        return std::lerp(values[index % values.size()], values[(index + 1) % values.size()], ease);
    };
}

} // namespace Content

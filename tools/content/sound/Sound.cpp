/*
 * Filters, mixes and fades the sample buffers that the sound tools share. Each filter design works
 * out six terms from a common prototype, and the constructor scales them for the running filter,
 * which carries two numbers of memory from sample to sample.
 */
#include "tools/content/sound/Sound.h"

#include <algorithm>
#include <cmath>

namespace Content {
namespace {

// The designs unpack this by position, so the order of the members matters. At a quarter of the
// sample rate with q 0.5, cosine is 0 and alpha 1.
struct Prototype {
    Prototype(double frequency, double q)
        : cosine(std::cos(kTwoPi * frequency)), alpha(std::sin(kTwoPi * frequency) / (2 * q)) {}

    double cosine;
    double alpha;
};

} // namespace

// Dividing by a0 makes it 1, so that filtering needs no division.
Biquad::Biquad(const Terms& terms)
    : m_Terms{terms.b0 / terms.a0, terms.b1 / terms.a0, terms.b2 / terms.a0, 1,
              terms.a1 / terms.a0, terms.a2 / terms.a0} {}

Biquad Biquad::LowPass(double frequency, double q) {
    const auto [cosine, alpha] = Prototype(frequency, q);
    return Biquad({(1 - cosine) / 2, 1 - cosine, (1 - cosine) / 2, 1 + alpha, -2 * cosine, 1 - alpha});
}

Biquad Biquad::HighPass(double frequency, double q) {
    const auto [cosine, alpha] = Prototype(frequency, q);
    return Biquad({(1 + cosine) / 2, -1 - cosine, (1 + cosine) / 2, 1 + alpha, -2 * cosine, 1 - alpha});
}

Biquad Biquad::BandPass(double frequency, double q) {
    const auto [cosine, alpha] = Prototype(frequency, q);
    return Biquad({alpha, 0, -alpha, 1 + alpha, -2 * cosine, 1 - alpha});
}

// The gain at the top is a squared, hence half the decibels: for 4 dB, a is 1.26 and the top rises
// by 1.58. Low frequencies keep a gain of 1.
Biquad Biquad::HighShelf(double frequency, double decibels) {
    const auto [cosine, alpha] = Prototype(frequency, 0.707);
    const double a = FromDecibels(decibels / 2);
    const double slope = 2 * std::sqrt(a) * alpha;
    const double up = a + 1 + (a - 1) * cosine;
    const double down = a + 1 - (a - 1) * cosine;
    return Biquad({a * (up + slope), -2 * a * (a - 1 + (a + 1) * cosine), a * (up - slope), down + slope,
                   2 * (a - 1 - (a + 1) * cosine), down - slope});
}

float Biquad::operator()(float input) {
    // The offset keeps the memory away from denormal numbers, which are slow, during long silences.
    const double output = m_Terms.b0 * input + m_First + 1e-20;
    // Must come before the next line, as it needs the previous sample's m_Second.
    m_First = m_Terms.b1 * input - m_Terms.a1 * output + m_Second;
    m_Second = m_Terms.b2 * input - m_Terms.a2 * output;
    return static_cast<float>(output);
}

// The memory is not cleared, so a second buffer continues where the first ended.
Samples Biquad::operator()(Samples samples) {
    for (float& sample : samples) {
        sample = (*this)(sample);
    }
    return samples;
}

// For amplitudes, not powers: 20 dB is a factor of 10.
double FromDecibels(double decibels) {
    return std::pow(10, decibels / 20);
}

void Scale(Samples& samples, double gain) {
    for (float& sample : samples) {
        sample *= static_cast<float>(gain);
    }
}

void MixInto(Samples& target, const Samples& source, std::size_t at, double gain) {
    // Never shortens the target, and fills any gap before `at` with silence.
    target.resize(std::max(target.size(), at + source.size()));
    for (std::size_t i = 0; i < source.size(); ++i) {
        target[at + i] += static_cast<float>(gain) * source[i];
    }
}

void FadeEnds(Samples& samples, std::size_t in, std::size_t out) {
    // Half a cosine wave, from 0 at the outermost sample towards 1. A count of 0 never gets here,
    // as the loops then do not run.
    const auto curve = [](std::size_t i, std::size_t count) {
        return static_cast<float>(0.5 - 0.5 * std::cos(std::numbers::pi * double(i) / double(count)));
    };
    for (std::size_t i = 0; i < std::min(in, samples.size()); ++i) {
        samples[i] *= curve(i, in);
    }
    for (std::size_t i = 0; i < std::min(out, samples.size()); ++i) {
        samples[samples.size() - 1 - i] *= curve(i, out);
    }
}

void WrapTail(Samples& samples, std::size_t length) {
    for (std::size_t i = length; i < samples.size(); ++i) {
        // The remainder lets a tail longer than the loop go round repeatedly: with a length of
        // 100, sample 230 lands on 30. The length must not be 0.
        samples[i % length] += samples[i];
    }
    // A sound shorter than the length is padded with silence.
    samples.resize(length);
}

} // namespace Content

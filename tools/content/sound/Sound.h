#pragma once

#include <cstddef>
#include <numbers>
#include <random>
#include <vector>

namespace Content {

/// One channel; full scale is 1.
using Samples = std::vector<float>;

inline constexpr double kTwoPi = 2 * std::numbers::pi;

struct Sound {
    int sampleRate = 48'000;
    /// One, or left and right; all of one length.
    std::vector<Samples> channels;
};

/// A two-pole filter. Frequencies are fractions of the sample rate.
class Biquad {
public:
    [[nodiscard]] static Biquad LowPass(double frequency, double q = 0.707);
    [[nodiscard]] static Biquad HighPass(double frequency, double q = 0.707);
    /// Passes its centre frequency unchanged.
    [[nodiscard]] static Biquad BandPass(double frequency, double q);
    [[nodiscard]] static Biquad HighShelf(double frequency, double decibels);

    float operator()(float input);
    [[nodiscard]] Samples operator()(Samples samples);

    /// Takes another filter's response and keeps its own memory, for a sweep without clicks.
    void Retune(const Biquad& other) { m_Terms = other.m_Terms; }

private:
    struct Terms {
        double b0, b1, b2, a0, a1, a2;
    };

    explicit Biquad(const Terms& terms);

    Terms m_Terms;
    double m_First = 0;
    double m_Second = 0;
};

/// The same numbers with every standard library, which the standard's distributions do not promise.
class Chance {
public:
    explicit Chance(unsigned seed) : m_Engine(seed) {}

    [[nodiscard]] double Between(double low, double high) {
        return low + (high - low) * static_cast<double>(m_Engine()) / std::mt19937::max();
    }

private:
    std::mt19937 m_Engine;
};

[[nodiscard]] double FromDecibels(double decibels);

void Scale(Samples& samples, double gain);

/// Adds `source` from sample `at` on, and makes `target` longer if it must.
void MixInto(Samples& target, const Samples& source, std::size_t at, double gain = 1);

/// Fades the first `in` samples in and the last `out` samples out.
void FadeEnds(Samples& samples, std::size_t in, std::size_t out);

/// Cuts to `length` and adds what was cut off to the start, so that whatever still rings carries over into the repeat.
void WrapTail(Samples& samples, std::size_t length);

} // namespace Content

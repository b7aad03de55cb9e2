#pragma once

#include "tools/content/sound/Sound.h"

#include <functional>

namespace Content {

inline constexpr int kEffectRate = 48'000;

/// A value that changes with time in seconds.
using Curve = std::function<double(double seconds)>;

/// One way in which a struck body vibrates.
struct Mode {
    double hertz;
    double amplitude;
    /// Seconds to fall by 60 dB.
    double ring;
};

[[nodiscard]] constexpr std::size_t SampleAt(double seconds) {
    return static_cast<std::size_t>(seconds * kEffectRate);
}

/// The modes set going at once, until the longest has died away.
[[nodiscard]] Samples Strike(const std::vector<Mode>& modes);

/// Noise in a band round a frequency that may move, with about the same power whatever the band.
[[nodiscard]] Samples Hiss(double seconds, const Curve& hertz, double q, const Curve& level, Chance& chance);

/// A puff of noise that falls by 60 dB in `ring` seconds: the moment of contact, or a crackle.
[[nodiscard]] Samples Burst(double hertz, double q, double ring, Chance& chance);

/// A bubble: a short ring that rises in pitch as it nears the surface.
[[nodiscard]] Samples Bubble(double hertz);

/// Glides through random values between `low` and `high`, about `perSecond` of them a second, and repeats after
/// `seconds`.
[[nodiscard]] Curve Wander(double seconds, double perSecond, double low, double high, Chance& chance);

} // namespace Content

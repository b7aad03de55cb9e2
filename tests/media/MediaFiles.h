#pragma once

#include "base/Bytes.h"

#include <functional>
#include <span>
#include <string>

/// Real media files, encoded on the spot.
namespace Testing {

/// The sample at a time in seconds.
using Wave = std::function<double(double)>;

[[nodiscard]] Wave Tone(double hertz);

enum class SoundFormat { Opus, Vorbis, Mp3 };

/// One channel at 48 kHz.
[[nodiscard]] Base::Bytes SoundFile(SoundFormat format, double seconds, const Wave& wave);

/// An MP4 of 64 x 48 pixels at 10 pictures a second, with a 500 Hz tone. The top half is white; the bottom half is red
/// in the first second and blue after it.
[[nodiscard]] Base::Bytes VideoFile(double seconds);

/// The amplitude of one frequency in one channel (0 is left) of a stereo mix at 48 kHz.
[[nodiscard]] double Amplitude(std::span<const float> mix, double hertz, int channel = 0);

} // namespace Testing

#pragma once

#include "base/Bytes.h"
#include "tools/content/sound/Sound.h"

namespace Content {

/// Opus in Ogg, which plays back with exactly the samples it was given, so that loops meet. The sample rate must be
/// 24 or 48 kHz.
[[nodiscard]] Base::Bytes EncodeOgg(const Sound& sound, int bitRate);

/// Any sound file that the engine plays, as one channel at the given rate.
[[nodiscard]] Samples DecodeMono(Base::ByteView file, int sampleRate);

} // namespace Content

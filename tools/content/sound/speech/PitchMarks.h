#pragma once

#include "tools/content/sound/Sound.h"

namespace Content {

inline constexpr int kSpeechRate = 24'000;

/// Samples from one point of the pitch track to the next.
inline constexpr int kPitchHop = 120;

/// The length in samples of the voice's period every kPitchHop samples; 0 where the voice does not sound.
[[nodiscard]] std::vector<int> TrackPeriods(const Samples& speech);

/// One sample index for each period of a syllable's voiced stretch, all at the same point of the wave. Empty when
/// nothing in it is voiced.
[[nodiscard]] std::vector<int> MarkPeriods(const Samples& syllable);

} // namespace Content

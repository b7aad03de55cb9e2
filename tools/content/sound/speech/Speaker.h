#pragma once

#include "tools/content/sound/speech/Prosody.h"
#include "tools/content/sound/speech/Recordings.h"

namespace Content {

/// Says the beats at kSpeechRate. The recorded pulses of the voice are laid down again one period apart along a single
/// smooth pitch curve, so syllables that were recorded apart run into each other in tune and in phase.
[[nodiscard]] Samples Speak(const std::vector<Beat>& beats, Recordings& recordings);

} // namespace Content

#pragma once

#include "tools/content/sound/speech/Phrases.h"

namespace Content {

/// How one syllable is to be said.
struct Beat {
    Syllable syllable;
    /// Seconds, consonant included, and of silence after it.
    double length = 0;
    double pause = 0;
    /// The pitch that the voice makes for at the start and at the end, in semitones from the speaker's middle.
    double from = 0;
    double to = 0;
    double gain = 1;
};

/// Rhythm and melody for a text: words held together, phrases that slow and sink towards their end, sentences that
/// start fresh. There is no pause after the last beat.
[[nodiscard]] std::vector<Beat> PlanBeats(const std::vector<Phrase>& phrases);

/// Seconds.
[[nodiscard]] double LengthOf(const std::vector<Beat>& beats);

} // namespace Content

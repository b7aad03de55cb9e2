#pragma once

#include "tools/content/sound/speech/PitchMarks.h"
#include "tools/content/sound/speech/Syllable.h"

#include <map>

namespace Content {

class Job;

/// A recorded syllable, taken apart so that it can be said again at any pitch and length. All are equally loud.
struct Recording {
    /// The breath or burst before the voice sets in; it may be empty.
    Samples consonant;
    /// One for each period of the voice: two periods long, tapered, with the pulse in the middle.
    std::vector<Samples> pulses;
    /// The share of the recording's energy that the pulses hold: low where the voice creaked or breath hit the
    /// microphone.
    double clarity = 0;
};

/// The narrator's syllables, read as they are asked for.
class Recordings {
public:
    explicit Recordings(Job& job) : m_Job(job) {}

    /// The recording that suits the tone best. Throws when the syllable was recorded in none.
    [[nodiscard]] const Recording& Get(const Syllable& syllable);

private:
    [[nodiscard]] const Recording& Find(const Syllable& syllable);

    Job& m_Job;
    std::map<std::pair<std::string, int>, const Recording*> m_Found;
};

} // namespace Content

/*
 * Gives each syllable its length, pitch movement, gain and pause. PlanBeats hands a starting
 * height from phrase to phrase; AddPhrase sets each beat from its tone and its place in the word,
 * then lays the phrase's overall fall over them, and shapes the final beat last. The tables are
 * indexed by tone or by the value of Break, so their order must match.
 */
#include "tools/content/sound/speech/Prosody.h"

#include <algorithm>

namespace Content {
namespace {

constexpr double kSyllableSeconds = 0.232;

/// By Break.
constexpr double kPauses[] = {0.07, 0.15, 0.23, 0.45, 0.45};
constexpr double kLastSyllableStretch[] = {1.12, 1.15, 1.2, 1.2, 1.22};

/// By tone. The third is the low fall of running speech; it rises again only before a pause.
constexpr std::pair<double, double> kTones[] = {{}, {3.6, 3.6}, {-3, 3.6}, {-3, -6}, {6.2, -3.4}};
/// A neutral tone takes its height from the tone before it.
constexpr double kNeutralAfter[] = {0, -1, 0, 1, -4, -3};

double StretchInWord(std::size_t index, std::size_t count) {
    if (count == 1) {
        return 0.98;
    }
    return index + 1 == count ? 1.03 : index == 0 ? 0.97 : 0.9;
}

void AddPhrase(std::vector<Beat>& beats, const Phrase& phrase, double height) {
    const std::size_t first = beats.size();
    int before = 0;
    for (const Word& word : phrase.words) {
        for (std::size_t i = 0; i < word.syllables.size(); ++i) {
            Beat& beat = beats.emplace_back(Beat{word.syllables[i]});
            const int tone = beat.syllable.tone;
            if (tone == Syllable::kNeutral) {
                beat.length = kSyllableSeconds * 0.62;
                beat.from = kNeutralAfter[before];
                beat.to = beat.from - 1;
                beat.gain = 0.68;
            } else {
                beat.length = kSyllableSeconds * StretchInWord(i, word.syllables.size());
                std::tie(beat.from, beat.to) = kTones[tone];
                beat.gain = tone == 3 ? 0.8 : 1;
            }
            // Of two falls in a row the first is only half made.
            if (tone == 4 && before == 4) {
                // An end at -3.4 becomes -0.9. The tone before is reset for each phrase, so this
                // beat belongs to the same one.
                beats[beats.size() - 2].to += 2.5;
            }
            before = tone;
        }
    }

    const auto count = static_cast<double>(beats.size() - first);
    for (std::size_t i = first; i < beats.size(); ++i) {
        const double along = double(i - first) / count;
        // The fall is a quarter of a semitone per syllable, up to 2. In a phrase of ten it is 2,
        // and the last beat, 0.9 of the way along, sits 1.8 lower than the first.
        const double shift = height - std::min(0.25 * count, 2.0) * along;
        beats[i].from += shift;
        beats[i].to += shift;
        beats[i].gain *= 1 - 0.15 * along;
    }

    // Needs a phrase with at least one syllable; otherwise this would be a beat of the phrase
    // before, or none.
    Beat& last = beats.back();
    last.length *= kLastSyllableStretch[static_cast<int>(phrase.end)];
    last.pause = kPauses[static_cast<int>(phrase.end)];
    if (last.syllable.tone == 3 && phrase.end != Break::Breath) {
        // The fall from -3 to -6 becomes a rise from -7 to -3, before the shift.
        last.from -= 4;
        last.to += 3;
    }
    const double ending = phrase.end == Break::Stop ? -1 : phrase.end == Break::Question ? 2 : 0;
    last.from += ending;
    last.to += ending;
}

} // namespace

std::vector<Beat> PlanBeats(const std::vector<Phrase>& phrases) {
    constexpr double kSentenceStart = 1.3;
    std::vector<Beat> beats;
    double height = kSentenceStart;
    for (const Phrase& phrase : phrases) {
        AddPhrase(beats, phrase, height);
        // Within a sentence the phrases start at 1.3, 0.7, 0.1 and then 0.
        height = phrase.end >= Break::Question ? kSentenceStart : std::max(height - 0.6, 0.0);
    }
    if (!beats.empty()) {
        // LengthOf then stops where the voice does; the rest between lines is counted by Fit.
        beats.back().pause = 0;
    }
    return beats;
}

double LengthOf(const std::vector<Beat>& beats) {
    double seconds = 0;
    for (const Beat& beat : beats) {
        seconds += beat.length + beat.pause;
    }
    return seconds;
}

} // namespace Content

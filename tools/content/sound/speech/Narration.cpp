/*
 * Turns a script into a single track of speech. Each line's text goes through ReadPhrases,
 * PlanBeats and Speak, and the samples are mixed in at the line's own start time. A line with a
 * known end is fitted before it is spoken, since Fit changes the beats and not the sound.
 */
#include "tools/content/sound/speech/Narration.h"

#include "base/Error.h"
#include "tools/content/frame/Job.h"
#include "tools/content/sound/speech/Script.h"
#include "tools/content/sound/speech/Speaker.h"

#include <fmt/core.h>

namespace Content {
namespace {

constexpr double kMostHurry = 1.25;
/// Seconds of quiet that follow every line.
constexpr double kRest = 0.15;

void Fit(std::vector<Beat>& beats, const Script::Line& line, double end) {
    const double needed = LengthOf(beats);
    const double room = end - line.at - kRest;
    // With 4 s of room a line may need up to 5 s, and is then scaled by 0.8; at 5.1 s it throws. A
    // line with no room for its beats throws too, so a scale below 1 is always positive.
    if (needed > room * kMostHurry) {
        throw Base::Error(
            fmt::format("the line at {} s needs {:.1f} s and has {:.1f} s: {}", line.at, needed, room, line.text));
    }
    const double scale = needed > room ? room / needed : 1;
    for (Beat& beat : beats) {
        beat.length *= scale;
        beat.pause *= scale;
    }
}

} // namespace

Sound Narrate(Job& job, const Script& script) {
    const auto lexicon = Lexicon::Load(job);
    Recordings recordings(job);
    Samples speech;
    for (std::size_t i = 0; i < script.lines.size(); ++i) {
        const Script::Line& line = script.lines[i];
        std::vector<Beat> beats = PlanBeats(ReadPhrases(line.text, *lexicon));
        // Both branches become an optional, so a next line at 0 s still counts as an end. Only the
        // last line of a script without a length goes unfitted.
        if (const auto end = i + 1 < script.lines.size() ? script.lines[i + 1].at : script.length) {
            Fit(beats, line, *end);
        }
        MixInto(speech, Speak(beats, recordings), static_cast<std::size_t>(line.at * kSpeechRate));
    }
    if (speech.empty()) {
        throw Base::Error("there is nothing to say");
    }
    speech.resize(
        static_cast<std::size_t>(script.length.value_or(double(speech.size()) / kSpeechRate + kRest) * kSpeechRate));
    // The recordings are dark; a lift in the treble makes the consonants clear.
    return {kSpeechRate, {Biquad::HighShelf(2200.0 / kSpeechRate, 6)(std::move(speech))}};
}

std::string ListReadings(Job& job, const Script& script) {
    const auto lexicon = Lexicon::Load(job);
    std::string text;
    for (const Script::Line& line : script.lines) {
        text += Describe(ReadPhrases(line.text, *lexicon)) + "\n";
    }
    return text;
}

} // namespace Content

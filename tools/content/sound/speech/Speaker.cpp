#include "tools/content/sound/speech/Speaker.h"

#include <algorithm>
#include <cmath>

namespace Content {
namespace {

constexpr double kMiddlePitch = 122;
constexpr double kLowestSemitone = -7.5;
/// How briskly the voice follows its pitch target, per second.
constexpr double kAgility = 62;
/// Silence before the first syllable, so that its first pulse is whole.
constexpr double kLeadIn = 0.03;
/// Two syllables with no break in the voice between them blend over twice this many seconds.
constexpr double kBlend = 0.018;

/// A beat's place in time, in seconds.
struct Slot {
    const Beat* beat;
    const Recording* recording;
    Samples consonant;
    double start;
    double voiceStart;
    double end;
    /// Whether the voice carries on from the syllable before, and into the one after.
    bool joinsBefore;
    bool joinsAfter;
};

std::size_t ToSamples(double seconds) {
    return static_cast<std::size_t>(std::lround(std::max(seconds, 0.0) * kSpeechRate));
}

bool StartsVoiced(const Syllable& syllable) {
    return syllable.Initial().empty() || syllable.Initial().find_first_of("mnlr") == 0;
}

/// Seconds for which the mouth is shut before the consonant bursts.
double ClosureOf(const Syllable& syllable) {
    const std::string_view initial = syllable.Initial();
    return initial.find_first_of("bdg") == 0 ? 0.04 : initial.find_first_of("ptkjqzc") == 0 ? 0.02 : 0;
}

/// Takes a piece out of the middle, which keeps the burst and the passage into the vowel.
Samples Shortened(const Samples& consonant, std::size_t length) {
    const std::size_t overlap = length / 4;
    if (consonant.size() <= length + overlap) {
        return consonant;
    }
    const auto half = static_cast<std::ptrdiff_t>((length + overlap) / 2);
    Samples head(consonant.begin(), consonant.begin() + half);
    Samples tail(consonant.end() - half, consonant.end());
    FadeEnds(head, 0, overlap);
    FadeEnds(tail, overlap, 0);
    MixInto(head, tail, head.size() - overlap);
    return head;
}

std::vector<Slot> Place(const std::vector<Beat>& beats, Recordings& recordings) {
    std::vector<Slot> slots;
    double time = kLeadIn;
    for (const Beat& beat : beats) {
        const Recording& recording = recordings.Get(beat.syllable);
        const bool voiced = StartsVoiced(beat.syllable);
        const bool joins = voiced && !slots.empty() && slots.back().beat->pause == 0;
        Samples consonant =
            joins ? Samples() : Shortened(recording.consonant, ToSamples(beat.length * (voiced ? 0.1 : 0.36)));
        const double lead =
            std::min(ClosureOf(beat.syllable) + double(consonant.size()) / kSpeechRate, beat.length * 0.45);
        if (joins) {
            slots.back().joinsAfter = true;
        }
        slots.push_back({&beat, &recording, std::move(consonant), time, time + lead, time + beat.length, joins, false});
        time += beat.length + beat.pause;
    }
    return slots;
}

/// The times of all pulses. The pitch pursues each syllable's target like a critically damped spring, so every tone
/// starts from where the last one left the voice.
std::vector<double> PulseTimes(const std::vector<Slot>& slots) {
    std::vector<double> times;
    Chance jitter(1);
    double pitch = slots.front().beat->from;
    double speed = 0;
    double time = 0;
    for (const Slot& slot : slots) {
        // The spring trails its target by this long, so the target runs ahead.
        constexpr double kLag = 2 / kAgility;
        while (time < slot.end - kLag / 2 || (!slot.joinsAfter && time < slot.end + kBlend)) {
            const double along = std::clamp((time + kLag - slot.voiceStart) / (slot.end - slot.voiceStart), 0.0, 1.0);
            // Rises and falls come late in the syllable.
            const double target = std::lerp(slot.beat->from, slot.beat->to, std::pow(along, 1.4));
            const double period =
                jitter.Between(0.997, 1.003) / (kMiddlePitch * std::exp2(std::max(pitch, kLowestSemitone) / 12));
            speed += (kAgility * kAgility * (target - pitch) - 2 * kAgility * speed) * period;
            pitch += speed * period;
            times.push_back(time);
            time += period;
        }
    }
    return times;
}

double Ramp(double fraction) {
    return 0.5 - 0.5 * std::cos(std::numbers::pi * std::clamp(fraction, 0.0, 1.0));
}

/// Centred on `time`, to a fraction of a sample: whole samples would make the voice rough.
void AddPulse(Samples& speech, const Samples& pulse, double time, double gain) {
    const double start = std::max(time * kSpeechRate - double(pulse.size()) / 2, 0.0);
    const auto at = static_cast<std::size_t>(start);
    const double fraction = start - double(at);
    MixInto(speech, pulse, at, gain * (1 - fraction));
    MixInto(speech, pulse, at + 1, gain * fraction);
}

void AddVoice(Samples& speech, const Slot& slot, const std::vector<double>& times) {
    const std::vector<Samples>& pulses = slot.recording->pulses;
    const double first = slot.voiceStart - (slot.joinsBefore ? kBlend : 0);
    const double last = slot.end + (slot.joinsAfter ? kBlend : 0.005);
    // Said alone, a syllable swells up and dies away. In running speech those ends are left out.
    const double from = slot.joinsBefore ? 0.05 : 0;
    const double to = slot.beat->pause > 0 ? 1 : 0.9;
    const double release = slot.joinsAfter ? 2 * kBlend : slot.beat->pause > 0 ? 0.07 : 0.025;

    for (auto time = std::ranges::lower_bound(times, first); time + 1 < times.end() && *time < last; ++time) {
        // The vowel keeps more of its length than the drawn-out ending does.
        const double place =
            std::lerp(from, to, std::pow((*time - first) / (last - first), 1.2)) * double(pulses.size() - 1);
        const auto index = std::min(static_cast<std::size_t>(place), pulses.size() - 2);
        // Pulses laid further apart than they were recorded carry less power.
        const double spacing = (time[1] - *time) * kSpeechRate / (double(pulses[index].size()) / 2);
        const double gain = slot.beat->gain * std::sqrt(spacing) * Ramp((last - *time) / release) *
                            (slot.joinsBefore ? Ramp((*time - first) / (2 * kBlend)) : 1);
        AddPulse(speech, pulses[index], *time, gain * (double(index) + 1 - place));
        AddPulse(speech, pulses[index + 1], *time, gain * (place - double(index)));
    }
}

} // namespace

Samples Speak(const std::vector<Beat>& beats, Recordings& recordings) {
    if (beats.empty()) {
        return {};
    }
    const std::vector<Slot> slots = Place(beats, recordings);
    const std::vector<double> times = PulseTimes(slots);
    Samples speech(ToSamples(slots.back().end + kLeadIn));
    for (const Slot& slot : slots) {
        const double firstPulse = *std::ranges::lower_bound(times, slot.voiceStart);
        MixInto(speech, slot.consonant, ToSamples(firstPulse - double(slot.consonant.size()) / kSpeechRate),
                slot.beat->gain);
        AddVoice(speech, slot, times);
    }
    return speech;
}

} // namespace Content

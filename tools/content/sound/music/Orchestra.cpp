/*
 * Renders a score to stereo sound with FluidSynth. The notes of all voices become one list of
 * timed events, and Perform alternates between rendering up to the next event and sending it, so
 * each change takes effect at its own place in the sound. A voice's index in the score is its MIDI
 * channel throughout. The tail after the last bar is faded and, for a looping score, folded back
 * onto the start.
 */
#include "tools/content/sound/music/Orchestra.h"

#include "base/Error.h"

#include <fluidsynth.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <mutex>

namespace Content {
namespace {

constexpr int kRate = 48'000;
// Must outlast the latest release, 0.014 + 0.9 s after the score's end, and leave room for the
// one-second fade.
constexpr double kTailSeconds = 3.5;

enum Controller { kVolume = 7, kPan = 10, kExpression = 11, kReverb = 91 };

struct Event {
    /// At equal times they happen in this order.
    enum class Kind { Release, Expression, Press };

    double seconds;
    Kind kind;
    int channel;
    int key;
    int value;
};

// The floor of 1 matters for key presses, since MIDI reads a press with force 0 as a release. A
// centred pan of 0.5 gives 64.
int ToMidi(double fraction) {
    return std::clamp(static_cast<int>(std::lround(fraction * 127)), 1, 127);
}

// `beat` is in seconds. Each note yields one press and one later release, which the count in Send
// relies on; sustained notes also get a swell in steps of 0.04 s.
void AddNote(std::vector<Event>& events, int channel, const Score::Voice& voice, const Score::Note& note, double beat,
             Chance& chance) {
    constexpr double kRingOn = 0.9;
    constexpr double kSlur = 0.03;
    constexpr double kSwellStep = 0.04;
    const double start = note.start * beat + chance.Between(0, 0.014);
    const double length = note.length * beat;
    events.push_back({start, Event::Kind::Press, channel, note.key, ToMidi(note.force * chance.Between(0.74, 0.82))});
    events.push_back(
        {start + length + (voice.sustained ? kSlur : kRingOn), Event::Kind::Release, channel, note.key, 0});
    for (int step = 0; voice.sustained && step * kSwellStep < length; ++step) {
        // The power moves the peak forward to about 37% of the note. Notes of 1.5 s or more swell
        // from 105 to 127; one of 0.75 s gets half the depth and reaches about 116.
        const double arch = std::sin(std::numbers::pi * std::pow(step * kSwellStep / length, 0.7));
        const double depth = 0.17 * std::min(length / 1.5, 1.0);
        events.push_back({start + step * kSwellStep, Event::Kind::Expression, channel, 0, ToMidi(0.83 + depth * arch)});
    }
}

std::vector<Event> EventsOf(const Score& score) {
    std::vector<Event> events;
    // The fixed seed makes the same score come out with the same unevenness each time.
    Chance chance(1);
    for (int channel = 0; channel < std::ssize(score.voices); ++channel) {
        for (const Score::Note& note : score.voices[channel].notes) {
            AddNote(events, channel, score.voices[channel], note, 60 / score.beatsPerMinute, chance);
        }
    }
    std::ranges::stable_sort(events, {}, [](const Event& event) { return std::pair(event.seconds, event.kind); });
    return events;
}

class Synthesiser {
public:
    Synthesiser(const Score& score, const std::filesystem::path& soundFont) {
        // The library sets up its tables and its sample cache on first use, without a lock.
        static std::mutex starting;
        const std::scoped_lock lock(starting);
        fluid_set_log_function(FLUID_WARN, nullptr, nullptr);
        m_Settings.reset(new_fluid_settings());
        // The settings have to be in place before new_fluid_synth, which reads them as it creates
        // the synthesiser. With dynamic loading, samples are read when a program is selected, so
        // the selection below also has to happen under the lock.
        fluid_settings_setint(m_Settings.get(), "synth.dynamic-sample-loading", 1);
        fluid_settings_setint(m_Settings.get(), "synth.lock-memory", 0);
        fluid_settings_setint(m_Settings.get(), "synth.chorus.active", 0);
        for (const auto& [name, value] : {std::pair{"synth.sample-rate", double{kRate}},
                                          {"synth.reverb.room-size", 0.72},
                                          {"synth.reverb.damp", 0.35},
                                          {"synth.reverb.width", 1.0},
                                          {"synth.reverb.level", 0.7}}) {
            fluid_settings_setnum(m_Settings.get(), name, value);
        }
        m_Synth.reset(new_fluid_synth(m_Settings.get()));
        const int font = fluid_synth_sfload(m_Synth.get(), soundFont.c_str(), 0);
        for (int channel = 0; channel < std::ssize(score.voices); ++channel) {
            const Score::Voice& voice = score.voices[channel];
            if (fluid_synth_program_select(m_Synth.get(), channel, font, 0, voice.program) != FLUID_OK) {
                throw Base::Error(soundFont.string() + " has no instrument for the voice '" + voice.name + "'");
            }
            fluid_synth_cc(m_Synth.get(), channel, kVolume, ToMidi(voice.level));
            fluid_synth_cc(m_Synth.get(), channel, kPan, ToMidi((voice.pan + 1) / 2));
            fluid_synth_cc(m_Synth.get(), channel, kReverb, ToMidi(0.65));
        }
    }

    void Send(const Event& event) {
        // A key that was pressed again while it rang is let go by the last of its releases.
        int& presses = m_Presses[{event.channel, event.key}];
        if (event.kind == Event::Kind::Expression) {
            fluid_synth_cc(m_Synth.get(), event.channel, kExpression, event.value);
        } else if (event.kind == Event::Kind::Press) {
            // Two overlapping presses of a key count 1, 2 and their releases 1, 0, so only the
            // second release reaches the synthesiser.
            ++presses;
            fluid_synth_noteon(m_Synth.get(), event.channel, event.key, event.value);
        } else if (--presses == 0) {
            fluid_synth_noteoff(m_Synth.get(), event.channel, event.key);
        }
    }

    void PlayUntil(double seconds, Sound& sound) {
        const auto from = static_cast<int>(sound.channels[0].size());
        // Positions come from absolute time, so rounding does not add up from event to event. A
        // time already passed renders nothing.
        const int to = std::max(from, static_cast<int>(seconds * kRate));
        for (Samples& channel : sound.channels) {
            channel.resize(to);
        }
        if (to > from) {
            fluid_synth_write_float(m_Synth.get(), to - from, sound.channels[0].data(), from, 1,
                                    sound.channels[1].data(), from, 1);
        }
    }

private:
    struct Deleter {
        void operator()(fluid_settings_t* settings) const { delete_fluid_settings(settings); }
        void operator()(fluid_synth_t* synth) const { delete_fluid_synth(synth); }
    };

    // Declared before the synthesiser so that it is destroyed after it: the synthesiser needs its
    // settings as long as it lives.
    std::unique_ptr<fluid_settings_t, Deleter> m_Settings;
    std::unique_ptr<fluid_synth_t, Deleter> m_Synth;
    std::map<std::pair<int, int>, int> m_Presses;
};

} // namespace

Sound Perform(const Score& score, const std::filesystem::path& soundFont) {
    Synthesiser synthesiser(score, soundFont);
    Sound sound{kRate, {{}, {}}};
    for (const Event& event : EventsOf(score)) {
        synthesiser.PlayUntil(event.seconds, sound);
        synthesiser.Send(event);
    }
    const double seconds = score.length * 60 / score.beatsPerMinute;
    synthesiser.PlayUntil(seconds + kTailSeconds, sound);
    for (Samples& channel : sound.channels) {
        // The fade comes before the wrap, so that what is laid over the start dies away to
        // nothing. With 32 beats at 120 a minute, 19.5 s are rendered and the loop is cut at 16 s,
        // or 768,000 samples.
        FadeEnds(channel, 0, kRate);
        if (score.loops) {
            WrapTail(channel, static_cast<std::size_t>(seconds * kRate));
        }
    }
    return sound;
}

} // namespace Content

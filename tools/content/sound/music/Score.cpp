/*
 * Reads the text notation of a score, line by line, into a flat list of notes for each voice.
 * Settings such as the keynote and the beats in a bar are state in the parser and act on the lines
 * after them, so voices, phrases and sections must come before the lines that use them. ParseBars
 * turns words into a passage relative to its own start and keynote, and AddToSection repeats that
 * passage to fill the current section and fixes its keys and forces.
 */
#include "tools/content/sound/music/Score.h"

#include "base/Fields.h"
#include "base/Text.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <span>

namespace Content {
namespace {

using Words = std::span<const std::string_view>;

/// Semitones above the keynote of the degrees 1 to 7.
constexpr int kDegrees[] = {0, 2, 4, 5, 7, 9, 11};
constexpr int kMiddleC = 60;
// Orchestra.cpp uses a voice's index as its MIDI channel. Nine voices take channels 0 to 8 and
// stay below channel 9, which General MIDI gives to percussion.
constexpr std::size_t kMostVoices = 9;

double Number(std::string_view word, double low, double high) {
    const auto number = Base::Text::Parse<double>(word);
    // Written as a negated range test so that a NaN is refused too.
    if (!number || !(*number >= low && *number <= high)) {
        throw Base::Error(fmt::format("'{}' is not a number from {} to {}", word, low, high));
    }
    return *number;
}

/// Bars of one voice, with keys counted from the keynote.
struct Passage {
    std::vector<Score::Note> notes;
    double length = 0;
};

/// One share of a beat: a note, a chord, a rest, or more of what came before.
struct Slot {
    std::vector<int> keys;
    bool held = false;
    bool grace = false;
    bool tremolo = false;
};

// Splits one word, which lasts one beat, into equal shares. "15" gives two slots with keys 0 and
// 7, "[135]" one slot with keys 0, 4 and 7, and '0' a slot without keys, which is a rest. A mark
// must follow a note in the same word.
std::vector<Slot> ParseBeat(std::string_view word) {
    std::vector<Slot> slots;
    bool inChord = false;
    for (const char sign : word) {
        const bool hasNote = !slots.empty() && !slots.back().keys.empty();
        if (sign >= '1' && sign <= '7') {
            (inChord ? slots.back() : slots.emplace_back()).keys.push_back(kDegrees[sign - '1']);
        } else if (!inChord && (sign == '0' || sign == '-' || sign == '[')) {
            slots.emplace_back().held = sign == '-';
            inChord = sign == '[';
        } else if (inChord && sign == ']') {
            inChord = false;
        } else if (hasNote && (sign == '\'' || sign == ',')) {
            // Shifts only the last key, even after a closed chord, and repeated signs add up:
            // "1''" is 24.
            slots.back().keys.back() += sign == ',' ? -12 : 12;
        } else if (hasNote && (sign == '^' || sign == '~')) {
            (sign == '^' ? slots.back().grace : slots.back().tremolo) = true;
        } else {
            throw Base::Error(fmt::format("'{}' is out of place in '{}'", sign, word));
        }
    }
    return slots;
}

/// The next note up the pentatonic scale.
int NoteAbove(int key) {
    // The remainder of a negative key is negative in C++, hence the second step: key -3 becomes
    // degree 9, and the note above it is 0. From degrees 4 and 9 the next step of the scale is 3
    // semitones, to 7 and 12.
    const int degree = (key % 12 + 12) % 12;
    return key + (degree == kDegrees[2] || degree == kDegrees[5] ? 3 : 2);
}

// Times are in beats. A slot without keys adds nothing, which is how rests come about, and in a
// chord each key gets its own grace note or tremolo.
void AddNotes(Passage& passage, const Slot& slot, double start, double length) {
    constexpr double kGrace = 0.09;
    constexpr double kTremoloStroke = 0.125;
    for (const int key : slot.keys) {
        if (slot.grace) {
            passage.notes.push_back({start, kGrace, NoteAbove(key), 0.8});
            passage.notes.push_back({start + kGrace, length - kGrace, key});
        } else if (slot.tremolo) {
            for (int stroke = 0; stroke * kTremoloStroke < length; ++stroke) {
                // The first stroke is the loudest; the rest rise from about 0.62 to 0.78 in the
                // middle and fall back. One beat holds eight strokes.
                const double force = stroke == 0 ? 1 : 0.62 + 0.16 * std::sin(3.14 * stroke * kTremoloStroke / length);
                passage.notes.push_back({start + stroke * kTremoloStroke, kTremoloStroke, key, force});
            }
        } else {
            passage.notes.push_back({start, length, key});
        }
    }
}

class Parser {
public:
    // `words` must not be empty. Command names are matched first, and any other first word is
    // taken as the name of a voice.
    void Read(Words words) {
        const std::string_view command = words[0];
        const Words rest = words.subspan(1);
        if (command == "loop") {
            m_Score.loops = true;
        } else if (rest.empty()) {
            throw Base::Error(fmt::format("nothing follows '{}'", command));
        } else if (command == "tempo") {
            m_Score.beatsPerMinute = Number(rest[0], 20, 300);
        } else if (command == "keynote") {
            m_Keynote = kMiddleC + static_cast<int>(Number(rest[0], -12, 12));
        } else if (command == "beats") {
            m_BeatsPerBar = static_cast<int>(Number(rest[0], 1, 12));
        } else if (command == "voice") {
            AddVoice(rest);
        } else if (command == "phrase") {
            // Stored with keys relative to the keynote, so a later change of keynote still
            // applies, whereas the beats in a bar are checked here and now. Redefining a phrase
            // leaves earlier uses as they were.
            m_Phrases[std::string(rest[0])] = ParseBars(rest.subspan(1));
        } else if (command == "section" && rest.size() == 3) {
            m_SectionStart = m_Score.length;
            m_Score.length += Number(rest[1], 1, 256) * m_BeatsPerBar;
            m_Force = Number(rest[2], 0, 1);
        } else {
            AddToSection(command, ParseBars(rest));
        }
    }

    Score Finish() && { return std::move(m_Score); }

private:
    void AddVoice(Words words) {
        if (words.size() != 6 || (words[2] != "sustained" && words[2] != "struck") ||
            m_Score.voices.size() == kMostVoices) {
            throw Base::Error("expected 'voice NAME PROGRAM sustained|struck OCTAVE LEVEL PAN', nine times at most");
        }
        // The fields follow the order of Score::Voice, not that of the line: words[2] comes last.
        m_Score.voices.push_back({std::string(words[0]), static_cast<int>(Number(words[1], 0, 127)),
                                  static_cast<int>(Number(words[3], -3, 3)), Number(words[4], 0, 1),
                                  Number(words[5], -1, 1), words[2] == "sustained"});
    }

    [[nodiscard]] Passage ParseBars(Words words) const {
        Passage passage;
        Slot sounding;
        double since = 0;
        // A note's length is known only when the next slot begins, so this writes out the slot
        // that was sounding and remembers the new one. In "1 - 35 0 |" the 1 gets 2 beats, the 3
        // and 5 half a beat each, and the rest adds no note.
        const auto change = [&](Slot next, double at) {
            AddNotes(passage, sounding, since, at - since);
            sounding = std::move(next);
            since = at;
        };
        double barStart = 0;
        for (const std::string_view word : words) {
            if (word == "|") {
                // Lengths grow by whole beats, so exact comparison works. An empty bar passes,
                // which allows a bar line right after a phrase.
                if (passage.length != barStart && passage.length != barStart + m_BeatsPerBar) {
                    throw Base::Error(
                        fmt::format("bar {} has {} beats", barStart / m_BeatsPerBar + 1, passage.length - barStart));
                }
                barStart = passage.length;
            } else if (const auto phrase = m_Phrases.find(word); phrase != m_Phrases.end()) {
                // Ends the note before the phrase. As nothing is sounding afterwards, a '-'
                // straight after a phrase is silent.
                change({}, passage.length);
                for (Score::Note note : phrase->second.notes) {
                    note.start += passage.length;
                    passage.notes.push_back(note);
                }
                barStart = passage.length += phrase->second.length;
            } else {
                const std::vector<Slot> slots = ParseBeat(word);
                for (std::size_t i = 0; i < slots.size(); ++i) {
                    // A held slot changes nothing, so the earlier note goes on, across bar lines
                    // too.
                    if (!slots[i].held) {
                        change(slots[i], passage.length + double(i) / double(slots.size()));
                    }
                }
                ++passage.length;
            }
        }
        // Refusing an empty passage also keeps AddToSection from dividing by zero.
        if (passage.length == 0 || passage.length != barStart) {
            throw Base::Error("the line must end with a bar line or a phrase");
        }
        change({}, passage.length);
        return passage;
    }

    void AddToSection(std::string_view name, const Passage& passage) {
        const auto voice = std::ranges::find(m_Score.voices, name, &Score::Voice::name);
        // Before the first section this is 0, so music there is refused. A section of 32 beats
        // takes a passage of 8 four times.
        const double repeats = (m_Score.length - m_SectionStart) / passage.length;
        if (voice == m_Score.voices.end()) {
            throw Base::Error(fmt::format("there is no voice '{}'", name));
        }
        if (repeats < 1 || repeats != std::floor(repeats)) {
            throw Base::Error(fmt::format("{} bars do not fill the section", passage.length / m_BeatsPerBar));
        }
        for (int repeat = 0; repeat < repeats; ++repeat) {
            for (const Score::Note& note : passage.notes) {
                const double accent = std::fmod(note.start, m_BeatsPerBar) == 0 ? 1
                                      : std::fmod(note.start, 1) == 0           ? 0.93
                                                                                : 0.85;
                // Every line starts at the section's beginning, so two lines for one voice sound
                // together. With keynote 57, octave -1 and degree 5 the key is 57 - 12 + 7 = 52.
                voice->notes.push_back({m_SectionStart + repeat * passage.length + note.start, note.length,
                                        m_Keynote + 12 * voice->octave + note.key, note.force * accent * m_Force});
            }
        }
    }

    Score m_Score;
    std::map<std::string, Passage, std::less<>> m_Phrases;
    int m_Keynote = kMiddleC;
    int m_BeatsPerBar = 4;
    double m_SectionStart = 0;
    double m_Force = 1;
};

} // namespace

Score ParseScore(std::string_view text) {
    Parser parser;
    int number = 0;
    for (const std::string_view line : Base::Text::Split(text, '\n')) {
        auto words = Base::Text::Split(Base::Text::Trim(line.substr(0, line.find('#'))), ' ');
        std::erase(words, "");
        // Counted before blank lines are skipped, so that the number in an error matches the text.
        ++number;
        if (!words.empty()) {
            Base::Within(fmt::format("line {}", number), [&] { parser.Read(words); });
        }
    }
    Score score = std::move(parser).Finish();
    if (score.length == 0) {
        throw Base::Error("the score has no section");
    }
    return score;
}

} // namespace Content

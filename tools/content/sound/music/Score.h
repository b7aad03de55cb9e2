#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Content {

/// A piece of music with its repeats written out. The notation is in docs/sound.md.
struct Score {
    struct Note {
        /// In beats from the start.
        double start = 0;
        double length = 0;
        /// MIDI key number.
        int key = 0;
        /// 0 to 1.
        double force = 1;
    };

    struct Voice {
        std::string name;
        /// General MIDI program, from 0.
        int program = 0;
        int octave = 0;
        /// 0 to 1.
        double level = 0.7;
        /// -1 is left, 1 right.
        double pan = 0;
        /// Blown and bowed notes swell and ease; struck and plucked ones ring on.
        bool sustained = false;
        std::vector<Note> notes{};
    };

    double beatsPerMinute = 60;
    /// In beats.
    double length = 0;
    bool loops = false;
    std::vector<Voice> voices;
};

/// Throws Base::Error naming the line at fault; a bar with the wrong number of beats is one.
[[nodiscard]] Score ParseScore(std::string_view text);

} // namespace Content

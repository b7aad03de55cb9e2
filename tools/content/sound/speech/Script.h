#pragma once

#include <optional>
#include <string>
#include <vector>

namespace Content {

class Job;

/// What a .speech file asks to have said. The format is in docs/sound.md.
struct Script {
    struct Line {
        /// Seconds into the clip.
        double at = 0;
        std::string text;
    };

    /// In order of time.
    std::vector<Line> lines;
    /// Seconds; without it the clip ends with the last word.
    std::optional<double> length;
};

/// Throws Base::Error for a path that leads to nothing, and for a script with nothing to say.
[[nodiscard]] Script ReadScript(Job& job, const std::string& source);

} // namespace Content

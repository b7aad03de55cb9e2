#pragma once

#include "tools/content/sound/Sound.h"

namespace Content {

/// What decides how a drum sounds.
struct DrumVoice {
    /// The lowest note of its face: lower for a wider and a thinner one.
    double hertz;
    /// Seconds for which that note rings: tin lengthens it, lead shortens it.
    double ring;
    /// 0 to 1: how freely the upper modes speak.
    double brightness;
};

enum class Stroke {
    /// A padded beater on the sun star, which wakes only the face's deep, round modes.
    Centre,
    /// A hard stick near the edge, which wakes the face's higher modes and the wall's.
    Rim,
};

[[nodiscard]] Samples StrikeDrum(const DrumVoice& drum, Stroke stroke);

} // namespace Content

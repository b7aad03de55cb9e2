#pragma once

#include "tools/content/sound/Sound.h"

namespace Content {

/// Every clip is made this loud, in LUFS; the volumes in the sound tables then set the balance between them.
inline constexpr double kClipLoudness = -18;

/// Loudness in LUFS as ITU-R BS.1770 measures it: weighted like the ear, with pauses and faint tails left out.
/// Minus infinity for silence.
[[nodiscard]] double Loudness(const Sound& sound);

/// Brings a sound to kClipLoudness, turning peaks down smoothly where they would clip. A sharp click stays quieter.
void Normalise(Sound& sound);

} // namespace Content

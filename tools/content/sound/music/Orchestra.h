#pragma once

#include "tools/content/sound/Sound.h"
#include "tools/content/sound/music/Score.h"

#include <filesystem>

namespace Content {

inline constexpr const char* kSoundFont = "/usr/share/sounds/sf3/MuseScore_General_Lite.sf3";

/// Plays a score on sampled instruments in a hall, a little unevenly, as people would. A looping score comes out
/// exactly as long as its bars, with the last notes ringing into the first.
[[nodiscard]] Sound Perform(const Score& score, const std::filesystem::path& soundFont);

} // namespace Content

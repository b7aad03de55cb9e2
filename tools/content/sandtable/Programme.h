#pragma once

#include "tools/content/sandtable/Campaign.h"

namespace Content::SandTable {

/// Seconds from the start of a beat to its first word, and from the end of its sound to the end of the beat.
inline constexpr double kLeadIn = 0.9;
inline constexpr double kLeadOut = 0.3;

[[nodiscard]] std::string NarrationOf(std::size_t beat);

/// The timeline: narration and captions, and for every point that a visitor can pick, its camera and its jumps.
void WriteProgramme(Job& job, const Campaign& campaign);

} // namespace Content::SandTable

#pragma once

#include "tools/content/sandtable/Campaign.h"

namespace Content::SandTable {

/// Seconds from the start of a beat to its first word, and from the end of its sound to the end of the beat.
inline constexpr double kLeadIn = 0.9;
inline constexpr double kLeadOut = 0.3;

[[nodiscard]] std::string NarrationOf(std::size_t beat);

/// What each line of the narration names, in the order of the lines: for each, "say", and the lists "forces" (of the
/// flags that may stand for each force), "places" and "works".
inline constexpr std::string_view kNamedProof = "Proofs/SandTable/Named.json";

/// The timeline: narration and captions, and for every point that a visitor can pick, its camera and its jumps. Each
/// view shows what its beat names.
void WriteProgramme(Job& job, const Map& map, const Campaign& campaign);

} // namespace Content::SandTable

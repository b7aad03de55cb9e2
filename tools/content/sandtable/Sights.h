#pragma once

#include "tools/content/sandtable/Campaign.h"
#include "tools/content/sandtable/Relief.h"
#include "tools/content/sandtable/Signs.h"

namespace Content::SandTable {

/// A part of something that a view must show: a box round a spot on the table, on the ground or, for a sign, in the
/// sign's own picture, which faces the camera and grows with the view's distance.
struct Box {
    glm::vec3 spot{0};
    glm::vec2 reach{0};   ///< Kilometres east and north of the spot, on the ground, either way.
    glm::vec2 topLeft{0}; ///< A sign's picture, in its pixels for a screen 1080 high, from the spot.
    glm::vec2 bottomRight{0};
    Signs::Rank rank = Signs::Rank::Major;
};

/// Something that a beat names, which its views must show whole: any one of `choices` will do, and each is all there
/// when every one of its boxes is.
struct Sight {
    std::string what; ///< For a message.
    std::vector<std::vector<Box>> choices;
};

/// What a beat's views must show, clear of the bars, the captions, the date and the screen's edges, at every shape:
/// each place that it rings, at its spot in `ringed`, with its rings and its name; and all that it names.
struct Sights {
    Points ringed;
    std::vector<Sight> named;
    /// Whether the beat rings or names nothing, so that its views need not come close to anything.
    [[nodiscard]] bool Empty() const { return ringed.empty() && named.empty(); }
};

/// What a beat's view must show at one of its ends, where the units stand as in `units`: the places that it rings, and
/// the forces, places and works that its narration names.
[[nodiscard]] Sights SightsOf(const Beat& beat, const std::map<std::string, glm::vec2>& units, const Campaign& campaign,
                              const Map& map, const Relief& relief);

} // namespace Content::SandTable

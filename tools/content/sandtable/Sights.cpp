/*
 * Turns what a beat rings and names into boxes that a view can be tested against. Forces and
 * places become the pictures that `Signs` would draw for them, and works become a row of patches
 * on the ground. Alternatives go into separate choices, whereas the boxes of one choice must all
 * be seen.
 */
#include "tools/content/sandtable/Sights.h"

#include "base/Text.h"

#include <algorithm>

namespace Content::SandTable {
namespace {

/// How many points of a line of defence are looked for.
constexpr int kPointsOfALine = 12;

// Leaves `reach` at zero, which is how `ShowsBox` tells a sign from a patch of ground.
Box SignAt(glm::vec3 spot, const Signs::Drawing& drawing, Signs::Rank rank) {
    return {.spot = spot, .topLeft = drawing.topLeft, .bottomRight = drawing.topLeft + drawing.size, .rank = rank};
}

// Any name but the bridge's must be that of a line in the campaign, since the search result is
// dereferenced directly.
std::vector<Box> WorkOf(const std::string& name, const Campaign& campaign, const Map& map, const Relief& relief) {
    Points points = map.bridge;
    float reach = 0.3f;
    if (name != Campaign::kBridge) {
        const Stroke& line = *std::ranges::find(campaign.lines, name, &Stroke::name);
        const Route route(map.Locate(line.along));
        points.clear();
        // Both ends count, so twelve steps give thirteen points.
        for (int i = 0; i <= kPointsOfALine; ++i) {
            points.push_back(route.At(static_cast<float>(i) / kPointsOfALine));
        }
        reach = line.Breadth() / 2;
    }
    std::vector<Box> boxes;
    for (const glm::vec2 point : points) {
        boxes.push_back({.spot = relief.Smoothed(point), .reach = glm::vec2(reach)});
    }
    return boxes;
}

} // namespace

Sights SightsOf(const Beat& beat, const std::map<std::string, glm::vec2>& units, const Campaign& campaign,
                const Map& map, const Relief& relief) {
    Sights sights;
    sights.ringed = beat.ringed;
    for (const Names& flags : beat.named.forces) {
        Sight& sight = sights.named.emplace_back(Sight{"the flag " + Base::Text::Join(flags, " or "), {}});
        for (const std::string& flag : flags) {
            // A flag without a position offers no choice. If none of the alternatives has one, the
            // sight has no choices and no view can show it.
            if (const auto at = units.find(flag); at != units.end()) {
                sight.choices.push_back({SignAt(relief.Smoothed(at->second), Signs::DrawFlag(campaign.UnitNamed(flag)),
                                                Signs::Rank::Major)});
            }
        }
    }
    for (const std::string& name : beat.named.places) {
        const Place& place = *std::ranges::find(map.places, name, &Place::name);
        sights.named.push_back(
            {"the place " + name, {{SignAt(relief.Ground(place.at), Signs::DrawPlace(place), Signs::RankOf(place))}}});
    }
    for (const std::string& name : beat.named.works) {
        sights.named.push_back({"the line " + name, {WorkOf(name, campaign, map, relief)}});
    }
    return sights;
}

} // namespace Content::SandTable

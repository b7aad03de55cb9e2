#pragma once

#include "tools/content/sandtable/Map.h"
#include "tools/content/sandtable/Naming.h"

#include <map>

namespace Content::SandTable {

struct Unit {
    std::string name;
    std::string side; ///< "red" or "blue".
    std::string army; ///< The point of the timeline that follows it; empty for none.
    Names called;     ///< Other names that the narration gives it, such as "第2师", or "桂军" for a part of that army.
    void DeclareFields(Base::Fields& fields);
};

/// What a camera looks at: x and y are the place, z how far away it stands.
using View = glm::vec3;

struct Battlefield {
    std::string name;
    View view{0};
    void DeclareFields(Base::Fields& fields);
};

/// An arrow, or with a name a line of defence whose teeth point to the left of its way.
struct Stroke {
    std::string name;
    std::string side;
    float width = 1;
    std::vector<Waypoint> along;
    void DeclareFields(Base::Fields& fields);

    /// Kilometres across a line of defence on the table, as it is drawn in distant views.
    [[nodiscard]] float Breadth() const { return 1.25f * width; }
};

/// One line of narration and all that happens while it is spoken.
struct Beat {
    std::string say;
    View view{0};
    Names in; ///< The battlefields and armies whose story it belongs to.
    bool night = false;
    std::map<std::string, Waypoint> enter;
    std::map<std::string, std::vector<Waypoint>> march;
    Names exit;
    std::vector<Stroke> thrusts;
    Names show; ///< Lines of defence, and the bridge.
    Names hide;
    std::vector<Waypoint> mark;
    std::vector<Waypoint> clashes;
    std::vector<std::vector<Waypoint>> flights;
    void DeclareFields(Base::Fields& fields);

    // Worked out on loading.
    double start = 0;
    double end = 0;
    std::map<std::string, glm::vec2> before; ///< Where the units stand, those that enter included.
    std::map<std::string, glm::vec2> after;
    Points ringed; ///< Where the places and points that it marks lie.
    Names works;   ///< The lines of defence, and the bridge, that stand at any time while it is spoken.
    Named named;   ///< What its narration names that the table shows.

    [[nodiscard]] double At(double share) const { return start + share * (end - start); }
    [[nodiscard]] bool IsIn(const std::string& point) const;
};

/// A day, or what comes before or after the battle.
struct Chapter {
    std::string point; ///< Its entry in the list of dates.
    std::string date;
    std::string title;
    double until = 0; ///< Seconds. Its beats share its time by the length of what they say.
    std::vector<Beat> beats;
    void DeclareFields(Base::Fields& fields);
};

struct Campaign {
    static constexpr std::string_view kBridge = "浮桥";

    std::vector<Unit> units;
    std::vector<Battlefield> battlefields;
    std::vector<Stroke> lines;
    std::vector<Chapter> chapters;

    /// Throws for a name that means nothing, and for a unit that moves before it has entered.
    [[nodiscard]] static Campaign Load(Job& job, const Map& map);
    void DeclareFields(Base::Fields& fields);

    [[nodiscard]] std::vector<const Beat*> Beats() const;
    [[nodiscard]] Names Armies() const;
    [[nodiscard]] const Unit& UnitNamed(const std::string& name) const;
};

} // namespace Content::SandTable

#pragma once

#include "engine/scene/Math.h"

#include <string>
#include <vector>

namespace Content {
class Job;
}

/// The sand table: see docs/sand-table.md. One unit of the scene is a kilometre; x is east and z north.
namespace Content::SandTable {

using Points = std::vector<glm::vec2>;

/// A point as the data files give it: kilometres, or the name of a place.
struct Waypoint {
    std::string place;
    glm::vec2 at{0};
};

struct Range {
    std::string name;
    glm::vec2 label{0};
    float height = 1;
    float width = 5; ///< From the crest to the foot.
    Points crest;
    void DeclareFields(Base::Fields& fields);
};

struct River {
    std::string name;
    bool minor = false; ///< Named only in close views.
    Points labels;
    glm::vec2 width{0.2f}; ///< At the source and at the mouth.
    Points course;
    void DeclareFields(Base::Fields& fields);
};

struct Place {
    std::string name;
    std::string kind; ///< "town", "ford", "field", "village" or "pass".
    glm::vec2 at{0};
    std::string side = "below"; ///< Where its name stands: also "left" or "right".
    void DeclareFields(Base::Fields& fields);
};

struct Province {
    std::string name;
    glm::vec2 at{0};
    void DeclareFields(Base::Fields& fields);
};

struct Map {
    glm::vec2 southWest{0};
    glm::vec2 northEast{0};
    std::vector<Range> ranges;
    std::vector<River> rivers;
    std::vector<std::vector<Waypoint>> roads;
    std::vector<Province> provinces;
    Points border;
    std::vector<Place> places;
    Points bridge; ///< The two ends of the pontoon bridge.

    [[nodiscard]] static Map Load(Job& job);
    void DeclareFields(Base::Fields& fields);

    /// Throws for a place that is not on the map.
    [[nodiscard]] glm::vec2 Locate(const Waypoint& waypoint) const;
    [[nodiscard]] Points Locate(const std::vector<Waypoint>& waypoints) const;

    [[nodiscard]] glm::vec2 Size() const { return northEast - southWest; }
    [[nodiscard]] glm::vec2 Centre() const { return (northEast + southWest) / 2.0f; }
};

/// A smooth line through some points, measured so that it can be walked at an even pace.
class Route {
public:
    explicit Route(const Points& through);

    [[nodiscard]] float Length() const { return m_Distances.back(); }

    /// `share` of the length from the start, 0 to 1.
    [[nodiscard]] glm::vec2 At(float share) const;
    [[nodiscard]] glm::vec2 Direction(float share) const;

private:
    Points m_Points;
    std::vector<float> m_Distances;
};

} // namespace Content::SandTable

template <>
struct Base::Codec<Content::SandTable::Waypoint> {
    static void Read(const Value& value, Content::SandTable::Waypoint& result, FieldContext& context);
    static Value Write(const Content::SandTable::Waypoint& source, FieldContext& context);
};

/*
 * Reads the map from JSON, refuses bad lines and bounds on the way in, and measures smooth routes.
 * Map::Load parses the text, and the DeclareFields methods fill each struct before they check it.
 * Roads keep their waypoints as given until Locate looks the names up. Route measures its curve
 * once, so that At and Direction need only the stored distances.
 */
#include "tools/content/sandtable/Map.h"

#include "engine/scene/Json.h"
#include "tools/content/frame/Job.h"
#include "tools/content/kit/Shapes.h"

#include <algorithm>

namespace Content::SandTable {
namespace {

void RequireLine(const Points& points) {
    // Equal neighbours would leave a step without length, and Route::At divides by a step's
    // length. A point may return later: A, B, A passes, but A, A, B throws.
    if (points.size() < 2 || std::adjacent_find(points.begin(), points.end()) != points.end()) {
        throw Base::Error("a line needs two points or more, and none twice in a row");
    }
}

} // namespace

void Range::DeclareFields(Base::Fields& fields) {
    fields("name", name);
    fields("label", label);
    fields("height", height);
    fields("width", width);
    fields("crest", crest);
    RequireLine(crest);
}

void River::DeclareFields(Base::Fields& fields) {
    fields("name", name);
    fields("minor", minor);
    fields("labels", labels);
    fields("width", width);
    fields("course", course);
    RequireLine(course);
}

void Place::DeclareFields(Base::Fields& fields) {
    fields("name", name);
    fields("kind", kind);
    fields("at", at);
    fields("side", side);
}

void Province::DeclareFields(Base::Fields& fields) {
    fields("name", name);
    fields("at", at);
}

void Map::DeclareFields(Base::Fields& fields) {
    fields("southWest", southWest);
    fields("northEast", northEast);
    fields("ranges", ranges);
    fields("rivers", rivers);
    fields("roads", roads);
    fields("provinces", provinces);
    fields("border", border);
    fields("places", places);
    fields("bridge", bridge);
    if (Size().x <= 0 || Size().y <= 0) {
        throw Base::Error("northEast does not lie north-east of southWest");
    }
}

Map Map::Load(Job& job) {
    const std::string file = "Recipes/SandTable/Map.json";
    return Base::Within(file, [&] {
        return Base::FromValue<Map>(Engine::Json::Parse(job.ReadText(file)), Base::FieldContext::Mode::Strict);
    });
}

glm::vec2 Map::Locate(const Waypoint& waypoint) const {
    if (waypoint.place.empty()) {
        return waypoint.at;
    }
    const auto place = std::ranges::find(places, waypoint.place, &Place::name);
    if (place == places.end()) {
        throw Base::Error("'" + waypoint.place + "' is not on the map");
    }
    return place->at;
}

Points Map::Locate(const std::vector<Waypoint>& waypoints) const {
    Points points;
    for (const Waypoint& waypoint : waypoints) {
        points.push_back(Locate(waypoint));
    }
    return points;
}

Route::Route(const Points& through) : m_Points(Spline(through, 12)), m_Distances{0} {
    RequireLine(through);
    // Entry i is the length walked from the start to point i, so both lists stay equally long and
    // At can use one index for both.
    for (std::size_t i = 1; i < m_Points.size(); ++i) {
        m_Distances.push_back(m_Distances.back() + glm::distance(m_Points[i - 1], m_Points[i]));
    }
}

glm::vec2 Route::At(float share) const {
    const float distance = std::clamp(share, 0.0f, 1.0f) * Length();
    // The search leaves out the first and last entries, so next[-1] and next[0] exist even at
    // shares 0 and 1. With distances 0, 3, 7 and share 0.5, 3.5 is sought, the last entry is
    // taken, and the point lies (3.5 - 3) / 4 = 0.125 of the way along that step.
    const auto next = std::lower_bound(m_Distances.begin() + 1, m_Distances.end() - 1, distance);
    const auto point = m_Points.begin() + (next - m_Distances.begin());
    return glm::mix(point[-1], point[0], (distance - next[-1]) / (next[0] - next[-1]));
}

glm::vec2 Route::Direction(float share) const {
    return glm::normalize(At(share + 0.02f) - At(share - 0.02f));
}

} // namespace Content::SandTable

namespace Base {

// Text is kept as a name, unchecked, as there is no map here to look it up in; an unknown one
// throws in Map::Locate.
void Codec<Content::SandTable::Waypoint>::Read(const Value& value, Content::SandTable::Waypoint& result,
                                               FieldContext& context) {
    if (value.IsText()) {
        result.place = value.AsText();
    } else {
        Codec<glm::vec2>::Read(value, result.at, context);
    }
}

Value Codec<Content::SandTable::Waypoint>::Write(const Content::SandTable::Waypoint& source, FieldContext&) {
    return source.place.empty() ? ToValue(source.at) : Value(source.place);
}

} // namespace Base

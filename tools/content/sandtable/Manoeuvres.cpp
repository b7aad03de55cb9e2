/*
 * Turns the campaign's beats into objects on the table, meshes for their ribbons, and the curves
 * that animate them. The constructor does all this work: it lays out the lines of defence and the
 * bridge, then acts out the beats in order, and Write only saves the ribbons and the clip. Arrows
 * and effects are named by the number of marks so far, so marks must only be appended, or names
 * would repeat and their curves mix. Most curves run over time in seconds, but those in m_ByZoom
 * run over the distance of the view.
 */
#include "tools/content/sandtable/Manoeuvres.h"

#include "base/Format.h"
#include "tools/content/frame/Job.h"
#include "tools/content/kit/Shapes.h"

#include <algorithm>

namespace Content::SandTable {
namespace {

// How far ribbons, arrowheads and effects are raised above the smoothed ground.
constexpr float kLift = 0.1f;
// Seconds in which a unit fades. Effects grow and shrink in half of it, and arrows take twice as
// long to vanish.
constexpr double kFade = 0.8;
constexpr int kKeysOnRoute = 24;
/// The share of an arrow's shaft over which it fades in from its tail.
constexpr float kTailFade = 0.35f;

/// A line of defence is drawn this much narrower in views from nearer than `kCloseUntil` times its width, wholly so
/// from `kCloseFrom` times it.
constexpr float kCloseBreadth = 0.4f;
constexpr float kCloseFrom = 55;
constexpr float kCloseUntil = 75;
constexpr std::string_view kCloseLine = "Close";

/// A flag that only shifts this share of the view's distance needs no arrow.
constexpr float kLeastArrow = 0.075f;

// A side other than "red" gets the blue material.
std::string MaterialOf(std::string_view kind, const std::string& side) {
    return AssetName("Materials", Base::Format("{0}{1}.material", kind, side == "red" ? "Red" : "Blue"));
}

/// Degrees from north towards east, as near to `previous` as whole turns allow.
float Heading(glm::vec2 direction, float previous = 0) {
    // Keeps a turn from going the long way round: after 170, a direction of -170 gives 190, so the
    // curve turns by 20 degrees and not back by 340.
    return previous + std::remainder(glm::degrees(std::atan2(direction.x, direction.y)) - previous, 360.0f);
}

/// The share of the way that a journey which starts and stops gently has come at a share of its time.
float Travelled(float time) {
    // Three tenths steady and seven tenths eased, so it moves from the first moment: at a quarter
    // of the time 0.18 of the way is done, at half the time exactly half.
    return glm::mix(time, glm::smoothstep(0.0f, 1.0f, time), 0.7f);
}

/// Calls `key(share of the time, share of the way)` for such a journey.
template <class Key>
void Travel(Key key) {
    for (int step = 0; step <= kKeysOnRoute; ++step) {
        const float share = static_cast<float>(step) / kKeysOnRoute;
        key(share, Travelled(share));
    }
}

/// When in its beat a unit marches, as shares of the beat's time.
constexpr double kMarchFrom = 0.26;
constexpr double kMarchTo = 0.88;

// The waypoints leave out where the unit stands, so that place is put in front. The lookup throws
// for a unit that has no place in `before`.
Route WayOf(const Beat& beat, const std::string& name, const std::vector<Waypoint>& way, const Map& map) {
    Points points = map.Locate(way);
    points.insert(points.begin(), beat.before.at(name));
    return Route(points);
}

} // namespace

Manoeuvres::Manoeuvres(const Map& map, const Relief& relief, const Campaign& campaign)
    : m_Map(map), m_Relief(relief), m_Campaign(campaign) {
    AddWorks();
    for (const Beat* beat : campaign.Beats()) {
        Base::Within(beat->say, [&] { Act(*beat); });
    }
}

void Manoeuvres::Write(Job& job) const {
    job.Write(AssetName("Models", "Ribbons.glb"), EncodeGlb(m_Ribbons));
    WriteDocument(job, AssetName("Animations", "Manoeuvres.clip"), m_Curves.Clip());
}

// A mark starts inactive, so it stays unseen until a curve switches it on.
Value& Manoeuvres::AddMark(const std::string& name) {
    return m_Marks.Append(Value::Map({{"name", name}, {"active", false}}));
}

// Lays a strip along the first `share` of the route. Its u runs from 0 at the tail to 1 at the
// front, whatever the length, which lets a reveal by share follow it; v is 0 on the left edge and
// 1 on the right. `fadeIn` is the length over which the tail gains its opacity, 0 for none.
Value Manoeuvres::Ribbon(const Route& route, float share, float width, float fadeIn, const std::string& material) {
    const float length = route.Length() * share;
    // Two columns to the kilometre, but at least 16, so that short ribbons still bend smoothly.
    const int columns = std::clamp(static_cast<int>(length * 2), 16, 80);
    const Mesh mesh = Grid(columns, 1, [&](int column, int row) {
        const float u = static_cast<float>(column) / static_cast<float>(columns);
        const glm::vec2 ahead = route.Direction(u * share);
        const glm::vec3 left = glm::vec3(-ahead.y, 0, ahead.x) * width * (0.5f - static_cast<float>(row));
        // Both edges take the height of the middle line, so the strip lies level across its width.
        return Vertex{.position = m_Relief.Smoothed(route.At(u * share), kLift) + left,
                      .uv = {u, row},
                      .colour = {1, 1, 1, fadeIn > 0 ? std::min(1.0f, u * length / fadeIn) : 1}};
    });
    m_Ribbons.push_back({Base::Format("Ribbon{0}", m_Ribbons.size()), {{mesh}}});
    return Value::Map({{"mesh", AssetName("Models", "Ribbons.glb#" + m_Ribbons.back().name)},
                       {"materials", Value::List({material})}});
}

void Manoeuvres::AddWorks() {
    for (const Stroke& line : m_Campaign.lines) {
        const Route route(m_Map.Locate(line.along));
        const auto drawn = [&](float width) {
            Value renderer = Ribbon(route, 1, width, 0, MaterialOf("Line", line.side));
            // How often the picture of the teeth repeats, kept in proportion to the width and
            // rounded so that the line ends on a whole repeat. A line of 20 km drawn 1.25 wide
            // gets 21; its close copy, 0.5 wide, gets 52.
            const Value teeth = Value::List({std::round(route.Length() / width * 1.3f), 1, 0, 0});
            renderer.Set("properties", Value::Map({{"_MainTex_ST", teeth}, {"_Reveal", 0}}));
            return Value::Map({{"MeshRenderer", renderer}});
        };
        // Seen close, a line as broad as it is drawn for distant views would swell into a toothed band: there a
        // narrower copy takes its place.
        const Value close = Value::Map({{"name", kCloseLine}, {"components", drawn(line.Breadth() * kCloseBreadth)}});
        Value& mark = AddMark(line.name);
        mark.Set("components", drawn(line.Breadth()));
        mark.Set("children", Value::List({close}));
        const std::string path = "Marks/" + line.name;
        // A broader line gives way sooner.
        for (const auto& [zoom, far] : {std::pair(kCloseFrom * line.width, 0), {kCloseUntil * line.width, 1}}) {
            // The key's time is the view's distance here. For a line of width 2 the broad drawing
            // is clear at 110 and opaque at 150, and the close one the reverse, so they blend into
            // each other between.
            m_ByZoom.Key(path, "material._Color", zoom, Base::Format("#FFFFFF{0:X2}", 255 * far));
            m_ByZoom.Key(path + "/" + std::string(kCloseLine), "material._Color", zoom,
                         Base::Format("#FFFFFF{0:X2}", 255 * (1 - far)));
        }
    }
    const Route span(m_Map.bridge);
    Value& bridge = AddMark(std::string(Campaign::kBridge));
    bridge.Set("position", Vector({span.At(0).x, 0, span.At(0).y}));
    // The model runs along +x, which is east, while headings count from north: a bridge that leads
    // due east needs no turn. Its origin is its first end, so scaling x builds it from that bank.
    bridge.Set("rotation", Vector({0, Heading(span.Direction(0)) - 90, 0}));
    const Value overArrows = Value::Map({{"shader", "Diffuse"}, {"queue", 3001}});
    const Value renderer =
        Value::Map({{"mesh", AssetName("Models", "Furniture.glb#Bridge")}, {"materials", Value::List({overArrows})}});
    bridge.Set("components", Value::Map({{"MeshRenderer", renderer}}));
}

void Manoeuvres::SwitchWork(const std::string& name, double time, bool shown) {
    const std::string path = "Marks/" + name;
    const bool isBridge = name == Campaign::kBridge;
    const std::string extent = isBridge ? "scale.x" : "material._Reveal";
    // Building the bridge takes five seconds; taking it away, or drawing or wiping out a line,
    // takes two.
    const double end = time + (isBridge && shown ? 5 : 2);
    // Both drawings of a line are revealed together, as the view's distance may bring either into
    // sight.
    for (const std::string& part : isBridge ? Names{path} : Names{path, path + "/" + std::string(kCloseLine)}) {
        m_Curves.Key(part, extent, time, shown ? 0 : 1);
        m_Curves.Key(part, extent, end, shown ? 1 : 0, "inOut");
    }
    m_Curves.Key(path, "active", time, !shown);
    // A work that appears is switched on before it grows, by a second key at the same moment that
    // must follow the first. One that goes stays active until it has shrunk to nothing.
    m_Curves.Key(path, "active", shown ? time : end, shown);
}

void Manoeuvres::Act(const Beat& beat) {
    MoveUnits(beat);
    for (const std::string& name : beat.hide) {
        SwitchWork(name, beat.At(0.3), false);
    }
    for (const std::string& name : beat.show) {
        // With units on the march it waits until they have come about three fifths of their way.
        SwitchWork(name, beat.At(beat.march.empty() ? 0.25 : 0.62), true);
    }
    double delay = 0;
    for (const Stroke& thrust : beat.thrusts) {
        // When there are clashes the arrows finish sooner, so that the first arrives at 0.45, just
        // after the first clash breaks out at 0.42.
        AddArrow(beat, Route(m_Map.Locate(thrust.along)), thrust.side, 1.1f * thrust.width,
                 {beat.At(0.2 + delay), beat.At((beat.clashes.empty() ? 0.68 : 0.45) + delay)});
        // Shares out a fifth of the beat, so more thrusts follow each other faster: two start at
        // 0.2 and 0.3, four at 0.2, 0.25, 0.3 and 0.35.
        delay += 0.2 / static_cast<double>(beat.thrusts.size());
    }
    delay = 0;
    for (const Waypoint& place : beat.mark) {
        AddEffect(beat, "Ring", m_Map.Locate(place), {beat.At(0.2 + delay), beat.end});
        // A fixed step, which does not shrink with the number of rings: the fifth starts at 0.52.
        delay += 0.08;
    }
    delay = beat.thrusts.empty() ? 0.2 : 0.42;
    for (const Waypoint& place : beat.clashes) {
        AddEffect(beat, "Clash", m_Map.Locate(place), {beat.At(delay), beat.end});
        delay += 0.1;
    }
    for (const auto& way : beat.flights) {
        AddFlight(beat, Route(m_Map.Locate(way)));
    }
    // The second key holds the value to the end of the beat, so that the next change starts there
    // and not 2.5 seconds into this beat.
    for (const double time : {beat.start + 2.5, beat.end}) {
        m_Curves.Key("", "parameter.night", time, beat.night ? 1 : 0, "inOut");
    }
}

void Manoeuvres::MoveUnits(const Beat& beat) {
    // Keeps the unit active for the whole fade: switched on as it begins to appear, and off only
    // once its face is clear.
    const auto fade = [&](const std::string& name, double time, bool shown) {
        m_Curves.Key("Units/" + name, "active", time, !shown);
        m_Curves.Key("Units/" + name, "active", shown ? time : time + kFade, shown);
        m_Curves.Key("Units/" + name + "/Face", "SpriteRenderer.color", time, shown ? "#FFFFFF00" : "#FFFFFFFF");
        m_Curves.Key("Units/" + name + "/Face", "SpriteRenderer.color", time + kFade,
                     shown ? "#FFFFFFFF" : "#FFFFFF00");
    };
    double delay = 0;
    for (const auto& [name, at] : beat.enter) {
        // Where nobody marches, the entries are spread out, at 0.1, 0.22, 0.34 and so on.
        // Otherwise they follow at 0.1, 0.13, 0.16, so that the first six have begun before the
        // march does at 0.26.
        const double time = beat.At(0.1 + (beat.march.empty() ? 4 : 1) * delay);
        fade(name, time, true);
        // Stepped, because a blended key would slide the unit in from wherever it was last keyed.
        m_Curves.Key("Units/" + name, "position", time, Vector(m_Relief.Smoothed(beat.before.at(name))), "step");
        delay += 0.03;
    }
    for (const auto& [name, way] : beat.march) {
        const Route route = WayOf(beat, name, way, m_Map);
        // Seen from a distance of 100, a way of up to 7.5 km gets no arrow.
        if (route.Length() > kLeastArrow * beat.view.z) {
            // The arrow starts before the unit and is complete before it arrives, so it points out
            // the way ahead of the flag.
            AddArrow(beat, route, m_Campaign.UnitNamed(name).side, 0.85f, {beat.At(0.18), beat.At(0.66)});
        }
        const Span marching{beat.At(kMarchFrom), beat.At(kMarchTo)};
        Travel([&, path = "Units/" + name](float time, float share) {
            m_Curves.Key(path, "position", marching.At(time), Vector(m_Relief.Smoothed(route.At(share))));
        });
    }
    for (const std::string& name : beat.exit) {
        // The fade is over 0.2 seconds before the beat ends, so the unit is gone when the next one
        // begins.
        fade(name, beat.end - kFade - 0.2, false);
    }
}

// Gives the places partway through a beat by the same timing as the curves of the march. Up to
// 0.26 the units stand where they began, from 0.88 where they arrive, and at 0.57 they are
// halfway. Units that enter or exit are included throughout.
std::map<std::string, glm::vec2> Manoeuvres::UnitsAt(const Beat& beat, const Map& map, double share) {
    std::map<std::string, glm::vec2> units = beat.before;
    const auto time = static_cast<float>(std::clamp((share - kMarchFrom) / (kMarchTo - kMarchFrom), 0.0, 1.0));
    for (const auto& [name, way] : beat.march) {
        units[name] = WayOf(beat, name, way, map).At(Travelled(time));
    }
    return units;
}

void Manoeuvres::AddArrow(const Beat& beat, const Route& route, const std::string& side, float weight, Span growing) {
    // Grows with the view's distance, so that arrows stay legible from afar: with a weight of 1 it
    // is 1.25 at a distance of 100.
    const float width = weight * (0.35f + 0.009f * beat.view.z);
    const float headSize = std::min(2.3f * width, 0.6f * route.Length());
    // Stops the shaft short to leave room for the head: on a route of 20 km with a head of 2, it
    // covers 0.92 of the way. The limit on the head keeps this at 0.52 or more. The route's length
    // is a divisor and must not be zero.
    const float shaft = 1 - 0.8f * headSize / route.Length();

    const std::string name = Base::Format("Arrow{0}", m_Marks.Items().size());
    Value renderer = Ribbon(route, shaft, width, kTailFade * route.Length() * shaft, MaterialOf("Shaft", side));
    renderer.Set("properties", Value::Map({{"_Reveal", 0}}));
    // Sorted one above the shaft, so that the head covers the joint.
    const Value blade =
        Value::Map({{"shape", "Plane"}, {"materials", Value::List({MaterialOf("Head", side)})}, {"sortingOrder", 11}});
    renderer.Set("sortingOrder", 10);
    const Value head = Value::Map({{"name", "Head"}, {"components", Value::Map({{"MeshRenderer", blade}})}});
    Value& arrow = AddMark(name);
    arrow.Set("components", Value::Map({{"MeshRenderer", renderer}}));
    arrow.Set("children", Value::List({head}));

    const std::string path = "Marks/" + name;
    float heading = 0;
    Travel([&](float time, float share) {
        // Aimed from just behind the neck at a point ahead of it, not along the route at the neck,
        // so that the head turns gradually through bends.
        const glm::vec2 ahead =
            glm::normalize(route.At(share * shaft + (1 - shaft) / 2) - route.At(share * shaft - 0.01f));
        // The head is no longer than the shaft drawn behind it and no stronger than that shaft's front, which is
        // still faint while the arrow begins to grow: so it never stands alone on the table, a sign without a line.
        const float size = std::min(headSize, share * shaft * route.Length());
        const float front = std::min(1.0f, share / kTailFade);
        heading = Heading(ahead, heading);
        // The head's picture has its neck a fifth of the way along.
        const glm::vec3 middle =
            m_Relief.Smoothed(route.At(share * shaft), kLift) + 0.28f * size * glm::vec3(ahead.x, 0, ahead.y);
        // The revealed share and the head's place come from the same `share` at the same time,
        // which keeps the head on the front of the shaft.
        m_Curves.Key(path, "material._Reveal", growing.At(time), Number(share));
        m_Curves.Key(path + "/Head", "position", growing.At(time), Vector(middle));
        m_Curves.Key(path + "/Head", "rotation.y", growing.At(time), Number(heading));
        m_Curves.Key(path + "/Head", "scale", growing.At(time), Number(size));
        const auto opacity = static_cast<int>(std::lround(255 * front));
        m_Curves.Key(path + "/Head", "material._Color", growing.At(time), Base::Format("#FFFFFF{0:X2}", opacity));
    });
    m_Curves.ShowDuring(path, growing.from, beat.end + 2 * kFade);
    for (const std::string& part : {path, path + "/Head"}) {
        // Holds full strength until the beat ends, then lets the arrow fade 1.6 seconds into the
        // next. The head has a material of its own and must be faded with the shaft.
        m_Curves.Key(part, "material._Color", beat.end, "#FFFFFFFF");
        m_Curves.Key(part, "material._Color", beat.end + 2 * kFade, "#FFFFFF00");
    }
}

// Shows a template that springs up, stays and shrinks away. It returns the path, so that the
// caller can add curves of its own.
std::string Manoeuvres::AddEffect(const Beat& beat, std::string_view kind, glm::vec2 at, Span shown) {
    const std::string name = Base::Format("{0}{1}", kind, m_Marks.Items().size());
    Value& effect = AddMark(name);
    effect.Set("template", AssetName("Templates", Base::Format("{0}.template", kind)));
    effect.Set("position", Vector(m_Relief.Smoothed(at, kLift)));

    const std::string path = "Marks/" + name;
    // Follows the view's distance as the arrows do: 1 at a distance of 100.
    const Value size = Number(0.3 + 0.007 * beat.view.z);
    m_Curves.ShowDuring(path, shown.from, shown.to);
    m_Curves.Key(path, "scale", shown.from, 0);
    m_Curves.Key(path, "scale", shown.from + kFade / 2, size, "back");
    // Repeats the size, as without this key the effect would start to shrink as soon as it had
    // grown. Growing and shrinking take 0.4 seconds each, so `shown` should last at least 0.8.
    m_Curves.Key(path, "scale", shown.to - kFade / 2, size);
    m_Curves.Key(path, "scale", shown.to, 0, "in");
    return path;
}

void Manoeuvres::AddFlight(const Beat& beat, const Route& route) {
    const Span flying{beat.At(0.3), beat.At(0.98)};
    const std::string path = AddEffect(beat, "Aircraft", route.At(0), flying);
    float heading = 0;
    // Even steps without the easing of a march, as aircraft keep their speed. The height is fixed
    // at 0.3 and does not follow the ground.
    for (int step = 0; step <= kKeysOnRoute; ++step) {
        const float share = static_cast<float>(step) / kKeysOnRoute;
        heading = Heading(route.Direction(share), heading);
        m_Curves.Key(path, "position", flying.At(share), Vector({route.At(share).x, 0.3f, route.At(share).y}));
        m_Curves.Key(path, "rotation.y", flying.At(share), Number(heading));
    }
}

} // namespace Content::SandTable

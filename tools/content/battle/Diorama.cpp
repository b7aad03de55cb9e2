/*
 * Lays out a battle scene in memory, then writes it as models, a template and pictures. The
 * constructor shapes the ground and its peaks, and the placing methods add meshes and template
 * values to lists, with heights from At. Order counts: the constructor and Scatter draw on one
 * random series, Scatter keeps clear of only the views and hotspots that are already there, and
 * Hotspot measures from the latest view. Write turns the lists into files, and takes each
 * hotspot's picture from a round piece that CutOut makes of the same meshes.
 */
#include "tools/content/battle/Diorama.h"

#include "base/Error.h"
#include "base/Format.h"
#include "tools/content/battle/Props.h"
#include "tools/content/drum/Portrait.h"
#include "tools/content/frame/Job.h"
#include "tools/content/kit/Shapes.h"
#include "tools/content/sandtable/Documents.h"

#include <algorithm>
#include <array>

namespace Content::Battle {
namespace {

using Base::Format;
using Base::Value;
using glm::vec2;
using glm::vec3;
using SandTable::Number;
using SandTable::Vector;

constexpr int kGroundCells = 100;
constexpr int kPeaks = 44;

vec2 PlaceOf(vec3 point) {
    return {point.x, point.z};
}

// The slope of the direction does not count: (1, -5, 1) has the yaw 45, as (1, 0, 1) has.
float YawOf(vec3 direction) {
    return glm::degrees(std::atan2(direction.x, direction.z));
}

Value Member(std::string_view name, Value value) {
    return Value::Map({{name, std::move(value)}});
}

Value Nested(std::string_view name, std::string_view file, vec3 position) {
    return Value::Map({{"name", name},
                       {"template", Format("Assets/GameMain/Templates/Battle/{0}.template", file)},
                       {"position", Vector(position)}});
}

Value Group(std::string_view name, std::vector<Value> children) {
    return Value::Map({{"name", name}, {"children", Value::List(std::move(children))}});
}

/// Without most of the clear rows above and below what is centred in it: as many are kept as the clear columns at
/// its sides, so that nothing touches the frame.
Picture Trimmed(const Picture& picture) {
    // The largest margin that still leaves rows in the middle, for a picture with nothing in it.
    int margin = picture.Height() / 2 - 1;
    for (int y = 0; y < margin; ++y) {
        for (int x = 0; x < picture.Width(); ++x) {
            // Taking this row as the margin also ends the outer loop, so the search stops at the
            // first row from the top that holds something. The bottom is not searched, as the
            // content is centred.
            margin = picture.At(x, y).a > 0 ? y : margin;
        }
    }
    // With a width of 800, 24 clear rows stay. If the first filled row is 200, then 176 rows go
    // from the top and as many from the bottom.
    margin = std::max(margin - picture.Width() * 3 / 100, 0);
    Picture trimmed(picture.Width(), picture.Height() - 2 * margin);
    for (int y = 0; y < trimmed.Height(); ++y) {
        for (int x = 0; x < trimmed.Width(); ++x) {
            trimmed.At(x, y) = picture.At(x, y + margin);
        }
    }
    return trimmed;
}

ModelNode Matt(std::string name, Mesh mesh) {
    return {std::move(name), {{std::move(mesh), {.roughness = 1}}}};
}

/// How near to `centre` the nearest part of a thing comes, and how far its farthest part reaches, in metres.
std::pair<float, float> Span(const Mesh& thing, vec2 centre) {
    float nearest = 1e9f;
    float farthest = 0;
    for (const Vertex& vertex : thing.vertices) {
        const float distance = glm::distance(PlaceOf(vertex.position), centre);
        nearest = std::min(nearest, distance);
        farthest = std::max(farthest, distance);
    }
    return {nearest, farthest};
}

/// Ground that a cut-out leaves round the things on it, in metres.
constexpr float kRim = 0.8f;

/// Flames over a camp fire's wood, for a still picture.
Mesh Flames() {
    // The tall middle cone must stay the first one added, as CutOut takes the first vertex of the
    // flames for its tip.
    Mesh flames = Cone(0.2f, 1.05f, 7).Paint(Rgb(0xFFD25A));
    // A series of its own, so that a camp fire does not shift what the diorama draws afterwards.
    Random random(5);
    for (float turn = 0; turn < 360; turn += 60) {
        const float height = random.Between(0.45f, 0.8f);
        flames.Add(Cone(0.14f, height, 6)
                       .Rotate({random.Between(8, 20), 0, 0})
                       .Move({0, 0, 0.16f})
                       .Rotate({0, turn, 0})
                       .Paint(Rgb(turn < 180 ? 0xF28C28 : 0xE8641E)));
    }
    return std::move(flames.Move({0, 0.12f, 0}).FlatNormals());
}

/// Warms what stands near a fire, as its light would.
void Warm(Mesh& piece, const std::vector<vec3>& fires) {
    for (Vertex& vertex : piece.vertices) {
        for (const vec3 fire : fires) {
            // The far edge comes first, so the light is 1 up to 0.4 m and falls to 0 at 3.5 m. At
            // 1.95 m it is a half, and the colour is multiplied by (1.225, 1.06, 0.9).
            const float light = glm::smoothstep(3.5f, 0.4f, glm::distance(vertex.position, fire));
            vertex.colour = glm::vec4(vec3(vertex.colour) * glm::mix(vec3(1), vec3(1.45f, 1.12f, 0.8f), light), 1);
        }
    }
}

} // namespace

Diorama::Diorama(Field height, const std::function<glm::vec4(vec2)>& colour) : m_Height(std::move(height)) {
    // A flat square from -1 to 1, whose even cells the edit below stretches into places in metres.
    m_Ground = HeightField(vec2(-1), vec2(1), glm::ivec2(kGroundCells), [](vec2) { return 0.0f; });
    m_Ground.Edit([&](Vertex& vertex) {
        const vec2 t = PlaceOf(vertex.position);
        // Cells are about 1 m wide in the middle and 29 m at the edge, since the fifth power
        // hardly counts near 0. An axis value of 0.5 lands at 26 + 9 = 35 m, and 1 at 342 m.
        const vec2 place = t * 52.0f + t * t * t * t * t * 290.0f;
        vertex.position = At(place);
        vertex.colour = colour(place) * glm::vec4(vec3(m_Random.Between(0.92f, 1)), 1);
    });
    m_Ground.SmoothNormals();
    for (int peak = 0; peak < kPeaks; ++peak) {
        const float angle = glm::radians(360.0f * static_cast<float>(peak) / kPeaks);
        const vec2 place = vec2(std::sin(angle), std::cos(angle)) * m_Random.Between(150, 330);
        const vec3 size = m_Random.Between({42, 24, 42}, {70, 62, 70});
        // Tested after the draws for place and size, so leaving out a peak on low ground does not
        // change the later ones.
        if (m_Height(place) > -0.5f) {
            Put(Peak(angle * 9 + m_Height(place)).Scale(size), place);
        }
    }
}

vec3 Diorama::At(vec2 place, float above) const {
    // The height comes from the field itself, not from the ground's triangles, so it can be asked
    // for at any place.
    return {place.x, m_Height(place) + above, place.y};
}

void Diorama::Put(Mesh mesh, vec2 place, float yaw) {
    // Turned about its own origin first; after the move, the turn would swing it round the middle
    // of the scene.
    Add(std::move(mesh.Rotate({0, yaw, 0}).Move(At(place))));
}

void Diorama::Add(Mesh mesh) {
    // Each thing stays a mesh of its own, so that Write can sort them into quarters and CutOut can
    // choose among them.
    m_Things.push_back(std::move(mesh.FlatNormals()));
}

void Diorama::Scatter(const Mesh& mesh, int count, float reach, const std::function<bool(vec2)>& suits) {
    for (int i = 0; i < count; ++i) {
        // One draw gives the place in x and z and the size in y. The places fill a square, so a
        // corner lies farther off than `reach`.
        const vec3 draw = m_Random.Between({-reach, 0.7f, -reach}, {reach, 1.35f, reach});
        const vec2 place = PlaceOf(draw);
        // Judged before scaling. Low things such as grass never block a view, wherever they land.
        const bool tall = std::ranges::any_of(mesh.vertices, [](const Vertex& v) { return v.position.y > 1; });
        // Clear of each view point's own subject by 7 m, and of the way to every other marker by 3 m.
        bool blocks = false;
        for (std::size_t view = 0; view < m_Eyes.size(); ++view) {
            for (std::size_t spot = 0; spot < m_Vignettes.size(); ++spot) {
                const vec2 eye = PlaceOf(m_Eyes[view]);
                const vec2 sight = m_Vignettes[spot].centre - eye;
                // The point of the line from eye to marker that is nearest to the place, as a
                // share from 0 to 1. With the eye at (0, 0), the marker at (0, 20) and the place
                // (4, 10) it is 0.5, and the gap of 4 m blocks the view point's own subject but
                // not the way to another.
                const float along = glm::clamp(glm::dot(place - eye, sight) / glm::dot(sight, sight), 0.0f, 1.0f);
                // Equal indices mean a view point and its own subject, so hotspots must be added
                // in the order of their views.
                blocks |= tall && glm::distance(place, eye + sight * along) < (view == spot ? 7 : 3);
            }
        }
        if (!blocks && suits(place)) {
            // The turn is drawn only for places that are taken, so a change in `suits`, the views
            // or the hotspots alters what is scattered afterwards.
            Put(Mesh(mesh).Scale(draw.y), place, m_Random.Between(0, 360));
        }
    }
}

void Diorama::Flag(vec2 place) {
    // The pole goes 0.3 m into the ground, so that its foot does not show on a slope.
    Put(Rod({0, -0.3f, 0}, {0, 4.1f, 0}, 0.035f, 0x4A3624), place);
    Effect("Flag", place);
    m_Cloths.push_back(FlagCloth().Add(FlagCloth().Flip()).Move(At(place)));
}

void Diorama::Effect(std::string_view name, vec2 place) {
    // The number counts effects of all kinds, which keeps the names apart: a flag and then a camp
    // fire become Flag0 and CampFire1.
    m_Effects.push_back(Nested(Format("{0}{1}", name, m_Effects.size()), name, At(place)));
    if (name == "CampFire") {
        m_Flames.push_back(Flames().Move(At(place)));
    }
}

void Diorama::View(vec2 place, float above, vec2 subject, Turning turning, Mesh figure, vec2 figurePlace) {
    const vec3 eye = m_Eyes.emplace_back(At(place, above));
    const vec3 sight = At(subject, 1) - eye;
    // Positive looks down. The 6 degrees taken off raise the view, so the subject sits below its
    // middle: a sight of (0, -5, 10) gives 26.6 - 6 = 20.6.
    const float pitch = glm::degrees(std::asin(-sight.y / glm::length(sight))) - 6;
    const Value lens =
        Value::Map({{"name", "Lens"},
                    {"rotation", Vector({pitch, 0, 0})},
                    {"components", Member("Camera", Value::Map({{"enabled", false}, {"fieldOfView", 46}}))}});
    m_Views.push_back(
        Value::Map({{"name", Format("View{0}{1}", m_Eyes.size(), turning == Turning::Limited ? "_L" : "")},
                    {"position", Vector(eye)},
                    {"rotation", Vector({0, YawOf(sight) - 9, 0})},
                    {"children", Value::List({lens})}}));
    m_Figures.push_back(Matt(Format("Figures{0}", m_Eyes.size()), figure.Move(At(figurePlace)).FlatNormals()));
}

void Diorama::Hotspot(std::string name, std::string_view title, vec2 place, float above, float reach, float turn) {
    // Needs a view, as the list of eyes must not be empty here.
    const vec3 sight = At(place, above) - m_Eyes.back();
    Value marker = Nested(name, "Hotspot", At(place, above));
    // In proportion to the distance, so that markers look equally large from their own view
    // points: 25 m away gives a scale of 2.
    marker.Set("scale", Number(glm::length(sight) * 0.08));
    marker.Set("overrides", Member("Face/Title", Member("components", Member("WorldText", Member("text", title)))));
    m_Markers.push_back(std::move(marker));
    m_Hotspots.push_back(Value::Map({{"target", "../Hotspots/" + name}, {"title", title}}));
    // Last, as the name is moved from here and the lines above still read it.
    m_Vignettes.push_back({std::move(name), place, reach, YawOf(sight) - turn});
}

std::vector<Sitter> Diorama::CutOut(std::string_view hotspot) const {
    const auto found = std::ranges::find(m_Vignettes, hotspot, &Vignette::name);
    if (found == m_Vignettes.end()) {
        throw Base::Error(Format("There is no hotspot '{0}'", hotspot));
    }
    const vec2 centre = found->centre;
    // What stands on the ground must fit on it. A flag's cloth and a fire's flames are in the air over their pole and
    // their wood, and come with them.
    float radius = found->reach;
    for (const Mesh& thing : m_Things) {
        if (glm::distance(PlaceOf(thing.vertices.front().position), centre) <= found->reach) {
            // With a reach of 6 m, a house that stands within it and extends to 8 m makes the
            // radius 8.8 m.
            radius = std::max(radius, Span(thing, centre).second + kRim);
        }
    }
    // The same sum as the one that widened the radius, so the thing that set it passes exactly.
    const auto standsOn = [&](const Mesh& thing) { return Span(thing, centre).second + kRim <= radius; };
    const auto over = [&](const Mesh& thing) { return Span(thing, centre).first + kRim <= radius; };
    const auto outside = [&](const Vertex& v) { return glm::distance(PlaceOf(v.position), centre) > radius; };
    Mesh piece;
    for (std::size_t i = 0; i < m_Ground.indices.size(); i += 3) {
        const auto at = [&](std::size_t corner) { return m_Ground.vertices[m_Ground.indices[i + corner]]; };
        const std::array corners{at(0), at(1), at(2)};
        // A triangle is dropped only when all three corners are outside, so those across the edge
        // stay and are pulled in.
        if (!std::ranges::all_of(corners, outside)) {
            for (const Vertex& corner : corners) {
                piece.indices.push_back(static_cast<std::uint32_t>(piece.vertices.size()));
                Vertex& vertex = piece.vertices.emplace_back(corner);
                if (outside(vertex)) {
                    // Moved along the line to the centre and set on the ground again there, which
                    // makes the edge round.
                    vertex.position = At(centre + glm::normalize(PlaceOf(vertex.position) - centre) * radius);
                }
            }
        }
    }
    for (const Mesh& thing : m_Things) {
        if (standsOn(thing)) {
            piece.Add(thing);
        }
    }
    for (const Mesh& cloth : m_Cloths) {
        if (over(cloth)) {
            piece.Add(cloth);
        }
    }
    Mesh flames;
    std::vector<vec3> fires;
    for (const Mesh& flame : m_Flames) {
        if (over(flame)) {
            flames.Add(flame);
            // From the tip of the tallest flame down to the middle of the fire.
            fires.push_back(flame.vertices.front().position - vec3(0, 0.6f, 0));
        }
    }
    // After the things and cloths are in the piece, so that the fires light them as well as the
    // ground. The flames stay apart and keep their own colours.
    Warm(piece, fires);
    return {{.mesh = std::move(piece), .bronze = false}, {.mesh = std::move(flames), .bronze = false, .glowing = true}};
}

Picture Diorama::PictureOf(std::string_view hotspot, int pixels) const {
    std::vector<Sitter> sitters = CutOut(hotspot); // First, as it names a hotspot that is not there.
    const float yaw = std::ranges::find(m_Vignettes, hotspot, &Vignette::name)->yaw;
    return Trimmed(Portrait(std::move(sitters), {24, -yaw}, pixels));
}

void Diorama::Write(Job& job, std::string_view scene, std::string_view controller) const {
    // In quarters, so that what is behind the visitor is not drawn.
    std::vector<Mesh> quarters(4);
    for (const Mesh& thing : m_Things) {
        const vec3 corner = thing.vertices.front().position;
        // The sign of x counts 1 and that of z counts 2, so (5, -3) goes to quarter 1 and (-5, 3)
        // to quarter 2. The first vertex decides, and a thing is never split between quarters.
        quarters[(corner.x > 0 ? 1 : 0) + (corner.z > 0 ? 2 : 0)].Add(thing);
    }
    std::vector<ModelNode> nodes = m_Figures;
    nodes.push_back(Matt("Ground", m_Ground));
    const std::string folder = Format("Assets/GameMain/Models/Battle/{0}/", scene);
    job.Write(folder + "Land.glb", EncodeGlb(nodes));
    std::vector<Value> children{Value::Map({{"name", "Land"}, {"template", folder + "Land.glb"}}),
                                Group("Views", m_Views), Group("Hotspots", m_Markers), Group("Effects", m_Effects)};
    for (std::size_t i = 0; i < quarters.size(); ++i) {
        const std::string file = Format("{0}Quarter{1}.glb", folder, i);
        job.Write(file, EncodeGlb({Matt("Things", quarters[i])}));
        children.push_back(Value::Map({{"template", file}}));
    }

    Value points = Value::List();
    Value lenses = Value::List();
    Value figures = Value::List();
    // View adds one view and one figure at a time, so the same index finds both, and the three
    // lists stay in step.
    for (std::size_t i = 0; i < m_Views.size(); ++i) {
        // The paths start from the Rig node, which gets these fields below, so each first goes up
        // to the root.
        const std::string path = "../Views/" + m_Views[i]["name"].AsText();
        points.Append(path);
        lenses.Append(path + "/Lens");
        figures.Append("../Land/" + m_Figures[i].name);
    }
    const Value fields = Value::Map({{"m_CameraTarget", "Eye"},
                                     {"m_MainCamera", "../Camera"},
                                     {"TouchManager", "../Touch/Zone"},
                                     {"m_CameraPosList", points},
                                     {"m_CameraInfoList", lenses},
                                     {"m_CameraPosPeopleList", figures},
                                     {"hotspotInfos", Value::List(m_Hotspots)}});
    Value root = Nested("Battle", "BattleRig", vec3(0));
    root.Set("overrides",
             Value::Map({{"Rig", Member("components", Member(controller, fields))},
                         {"Touch/Zone",
                          Member("components", Member("UIVirtualTouchZone", Member("m_Controller", "../../Rig")))}}));
    root.Set("children", Value::List(std::move(children)));
    SandTable::WriteDocument(job, Format("Assets/GameMain/Templates/Battle/{0}/Diorama.template", scene), root);

    for (const Vignette& vignette : m_Vignettes) {
        // The file is named by the hotspot alone, so hotspots of different scenes need different
        // names too.
        job.Write(Format("Streaming/Web/Hotspots/{0}.png", vignette.name), EncodePng(PictureOf(vignette.name)));
    }
}

} // namespace Content::Battle

#include "tools/content/drum/DrumShell.h"

#include "base/Error.h"
#include "tools/content/drum/Relief.h"
#include "tools/content/frame/Job.h"
#include "tools/content/kit/Shapes.h"

#include <nlohmann/json.hpp>

namespace Content {
namespace {

using Profile = std::vector<glm::vec2>;

/// What a morph at full weight adds to a radius, as a fraction of it. Drum.template scales the parts to match.
constexpr float kSizeRange = 0.16f;
constexpr float kThicknessRange = 0.02f;
constexpr float kWaist = 0.53f;
constexpr int kSides = 80;

/// The profiles of one drum at one setting of its morphs.
class Shell {
public:
    explicit Shell(const DrumType& type, glm::vec4 weights = glm::vec4(0))
        : m_Type(type), m_Sizes(weights), m_Thickness(kWallThickness + kThicknessRange * weights.w) {
        for (const Profile& run : type.wall) {
            for (const glm::vec2 point : Spline(run, 4)) {
                m_Wall.emplace_back(point.x, type.HeightAt(point.y));
            }
        }
    }

    [[nodiscard]] Profile Face() const { return Sized({{0, Top()}, {m_Type.face - kBevel, Top()}}); }

    /// From the edge of the face, round its rim if it has one, down to the foot.
    [[nodiscard]] Profile Outside() const {
        Profile profile{{m_Type.face - kBevel, Top()}};
        if (const float under = m_Wall.front().y; under < Top()) {
            profile.insert(profile.end(), {{m_Type.face, Top() - kBevel},
                                           {m_Type.face, under + kBevel},
                                           {m_Type.face - kBevel, under},
                                           m_Wall.front()});
            profile.insert(profile.end(), m_Wall.begin(), m_Wall.end());
        } else {
            profile.insert(profile.end(), m_Wall.begin() + 1, m_Wall.end());
        }
        return Sized(profile);
    }

    /// From the outer edge of the foot, up the inside, to the middle of the face.
    [[nodiscard]] Profile Inside() const {
        constexpr int kSteps = 26;
        Profile profile{m_Wall.back()};
        for (int step = 0; step <= kSteps; ++step) {
            const float y = glm::mix(kFootHeight, Top() - m_Thickness, static_cast<float>(step) / kSteps);
            profile.insert(profile.end(), step % kSteps == 0 ? 2 : 1, {InnerRadius(y), y});
        }
        profile.emplace_back(0, Top() - m_Thickness);
        return Sized(profile);
    }

    /// The cut at z = 0, facing +z: a ladder between the two surfaces on either side.
    [[nodiscard]] Mesh Section() const {
        const Profile outside = Outside();
        const auto corner = [](glm::vec2 at) { return Vertex{{at, 0}, {0, 0, 1}, at}; };
        Mesh side = Grid(1, static_cast<int>(outside.size()), [&](int column, int row) {
            const glm::vec2 outer = row == 0 ? glm::vec2(0, Top()) : outside[row - 1];
            const float y = std::min(outer.y, Top() - m_Thickness);
            return corner(column == 0 ? outer : Sized({{row == 0 ? 0 : InnerRadius(y), y}}).front());
        });
        return side.Add(Mesh(side).Scale({-1, 1, 1}));
    }

    /// The core's cut at z = 0, facing +z, inside the wall from the face down to the foot. The clay core of the mould
    /// fills the drum while it is cast, so the cut shows the wall between it and the outside.
    [[nodiscard]] Mesh CoreSection() const {
        constexpr int kSteps = 26;
        const float top = Top() - m_Thickness;
        Mesh side = Grid(1, kSteps, [&](int column, int row) {
            const float y = glm::mix(top, kFootHeight, static_cast<float>(row) / kSteps);
            const glm::vec2 at = column == 0 ? Sized({{InnerRadius(y), y}}).front() : glm::vec2(0, y);
            return Vertex{{at, 0}, {0, 0, 1}, at};
        });
        return side.Add(Mesh(side).Scale({-1, 1, 1}));
    }

    /// The outer mould's cut at z = 0, facing +z: from the drum's outside out to the mould's own.
    [[nodiscard]] Mesh MouldSection() const {
        const auto [inner, outer] = MouldEdges();
        const auto corner = [](glm::vec2 at) { return Vertex{{at, 0}, {0, 0, 1}, at}; };
        Mesh side = Grid(1, static_cast<int>(inner.size()) - 1,
                         [&](int column, int row) { return corner(column == 0 ? outer[row] : inner[row]); });
        return side.Add(Mesh(side).Scale({-1, 1, 1}));
    }

    /// The outer mould's own outside, from over the middle of the face down to the level of the foot.
    [[nodiscard]] Profile MouldOutside() const { return MouldEdges().second; }

    [[nodiscard]] float InnerRadius(float y) const {
        constexpr float kSpan = 0.025f;
        const float slope = (OuterRadius(y + kSpan) - OuterRadius(y - kSpan)) / (2 * kSpan);
        return OuterRadius(y) - m_Thickness * std::sqrt(1 + slope * slope * 0.6f);
    }

private:
    static constexpr float kBevel = 0.004f;
    /// How thick the clay of the outer mould is, at its thinnest.
    static constexpr float kMould = 0.085f;

    /// The drum's outside from the middle of the face down to the foot, and beside each of its points the outer mould's
    /// own outside: out along the mean of the nearby normals, and on past a hollow, such as the one under an
    /// overhanging rim, until it is the mould's thickness from every part of the drum. The mould ends level with the
    /// foot.
    [[nodiscard]] std::pair<Profile, Profile> MouldEdges() const {
        // The face in short steps, so that the normals near its edge are averaged over its edge alone.
        constexpr int kFaceSteps = 16;
        const Profile outside = Outside();
        Profile inner;
        for (int step = 0; step < kFaceSteps; ++step) {
            inner.push_back(outside.front() * glm::vec2(static_cast<float>(step) / kFaceSteps, 1));
        }
        inner.insert(inner.end(), outside.begin(), outside.end());
        const auto distance = [&](glm::vec2 at) {
            float nearest = std::numeric_limits<float>::max();
            for (std::size_t i = 1; i < inner.size(); ++i) {
                const glm::vec2 along = inner[i] - inner[i - 1];
                const float length = glm::dot(along, along);
                const float t = length > 0 ? glm::clamp(glm::dot(at - inner[i - 1], along) / length, 0.0f, 1.0f) : 0;
                nearest = std::min(nearest, glm::distance(at, inner[i - 1] + t * along));
            }
            return nearest;
        };
        Profile outer;
        for (std::size_t i = 0; i < inner.size(); ++i) {
            glm::vec2 normal(0);
            for (std::size_t j = 1; j < inner.size(); ++j) {
                const glm::vec2 along = inner[j] - inner[j - 1];
                if (glm::distance(inner[i], (inner[j] + inner[j - 1]) / 2.0f) < kMould) {
                    normal += glm::vec2(-along.y, along.x);
                }
            }
            normal = i == 0 ? glm::vec2(0, 1) : i + 1 == inner.size() ? glm::vec2(1, 0) : glm::normalize(normal);
            float out = kMould;
            while (distance(inner[i] + out * normal) < kMould * 0.995f && out < 3 * kMould) {
                out += kMould / 40;
            }
            outer.push_back(inner[i] + out * normal);
        }
        return {inner, outer};
    }

    [[nodiscard]] float Top() const { return m_Type.HeightAt(0); }

    [[nodiscard]] float OuterRadius(float y) const {
        for (std::size_t i = 1; i < m_Wall.size(); ++i) {
            if (const glm::vec2 above = m_Wall[i - 1], below = m_Wall[i]; y >= below.y && above.y > below.y) {
                return glm::mix(below.x, above.x, std::min((y - below.y) / (above.y - below.y), 1.0f));
            }
        }
        return m_Wall.back().x;
    }

    /// The face, the waist and the foot each pull on the wall near them.
    [[nodiscard]] Profile Sized(Profile profile) const {
        for (glm::vec2& point : profile) {
            const float down = (Top() - point.y) / m_Type.height;
            const float face = glm::smoothstep(kWaist, 0.1f, down);
            const float foot = glm::smoothstep(kWaist, 0.96f, down);
            point.x *= 1 + kSizeRange * glm::dot(m_Sizes, glm::vec3(face, 1 - face - foot, foot));
        }
        return profile;
    }

    const DrumType& m_Type;
    glm::vec3 m_Sizes;
    float m_Thickness;
    Profile m_Wall;
};

Mesh Morphing(const DrumType& type, const std::function<Mesh(const Shell&)>& make) {
    Mesh mesh = make(Shell(type));
    int index = 0;
    for (const char* name : {"gumian", "gushen", "guzu", "houdu"}) {
        glm::vec4 weights(0);
        weights[index++] = 1;
        mesh.AddMorph(name, make(Shell(type, weights)));
    }
    return mesh;
}

/// The inside is unrolled from its middle into a disc 2.2 units across, turned so that a stamp on it reads upright from
/// where the story looks into the drum.
Mesh UnrolledInside(const Profile& profile, float fromDegrees, int sides) {
    float length = 0;
    for (std::size_t i = 1; i < profile.size(); ++i) {
        length += glm::distance(profile[i - 1], profile[i]);
    }
    return Lathe(profile, sides, fromDegrees).Edit([&](Vertex& vertex) {
        const float angle = glm::radians(glm::mix(fromDegrees, 360.0f, vertex.uv.x) - 50);
        vertex.uv = 0.5f + glm::vec2(std::cos(angle), std::sin(angle)) * (1 - vertex.uv.y) * length / 2.2f;
    });
}

DrumSurfaces Turned(const DrumType& type, float fromDegrees) {
    const float share = 1 - fromDegrees / 360;
    const int sides = static_cast<int>(kSides * share);
    DrumSurfaces drum{
        Morphing(type, [&](const Shell& shell) { return Lathe(shell.Outside(), sides, fromDegrees); }),
        Morphing(type, [&](const Shell& shell) { return UnrolledInside(shell.Inside(), fromDegrees, sides); }),
        Morphing(type, [&](const Shell& shell) { return Lathe(shell.Face(), sides, fromDegrees); }),
    };
    drum.body.Edit([&](Vertex& vertex) { vertex.uv.x *= Ornament::kBodyRepeats * share; });
    drum.face.Edit(
        [&](Vertex& vertex) { vertex.uv = 0.5f + glm::vec2(vertex.position.x, -vertex.position.z) / (2 * type.face); });
    return drum;
}

std::vector<ModelPart> Slots(const DrumSurfaces& drum) {
    return {{drum.body, {"Body"}}, {drum.inside, {"Inside"}}, {drum.face, {"Face"}}};
}

/// On the inside of the wall, facing the axis: left, right, forward, back.
ModelNode EarPlace(const DrumType& type, std::size_t direction, std::string name) {
    const float yaw = std::array{90.0f, 270.0f, 180.0f, 0.0f}.at(direction);
    const float y = type.HeightAt(type.ears);
    const glm::vec3 position = Placement({}, {0, yaw, 0}) * glm::vec4(0, y, -Shell(type).InnerRadius(y), 1);
    return {std::move(name), {}, position, {0, yaw, 0}};
}

} // namespace

DrumType DrumType::Load(Job& job, const std::string& name) {
    for (const auto& entry : nlohmann::json::parse(job.ReadText("Recipes/Drum/Types.json"))) {
        if (entry.at("name") != name) {
            continue;
        }
        DrumType type{name,
                      entry.at("height"),
                      entry.at("face"),
                      entry.at("ears"),
                      entry.at("figures"),
                      {entry.at("alloy"), entry.at("patina")}};
        for (const auto& run : entry.at("wall")) {
            auto& points = type.wall.emplace_back();
            for (const auto& point : run) {
                points.emplace_back(point.at(0).get<float>(), point.at(1).get<float>());
            }
        }
        if (type.wall.empty() || type.wall.front().size() < 2) {
            throw Base::Error("The drum type '" + name + "' has no wall");
        }
        return type;
    }
    throw Base::Error("Types.json has no drum type '" + name + "'");
}

DrumSurfaces WholeDrum(const DrumType& type) {
    return Turned(type, 0);
}

DrumSurfaces HalfDrum(const DrumType& type) {
    return Turned(type, 180);
}

Mesh DrumSection(const DrumType& type) {
    return Morphing(type, &Shell::Section);
}

Mesh DrumCore(const DrumType& type) {
    return Morphing(type, &Shell::CoreSection);
}

Mesh DrumMould(const DrumType& type) {
    Mesh mould = Morphing(type, &Shell::MouldSection);
    const int sides = kSides / 2;
    return mould.Add(Morphing(type, [&](const Shell& shell) { return Lathe(shell.MouldOutside(), sides, 180); }));
}

std::vector<ModelNode> DrumModel(const DrumType& type) {
    std::vector<ModelNode> nodes{
        {"Whole", Slots(WholeDrum(type))},
        {"Half", Slots(HalfDrum(type))},
        {"top", {}, {0, type.HeightAt(0) + 0.002f, 0}},
        {"body", {}, {0, type.HeightAt(kWaist), 0}},
        {"bottom", {}, {0, type.HeightAt(0.97f), 0}},
    };
    nodes[1].parts.push_back({DrumSection(type), {"Section"}});
    nodes[1].parts.push_back({DrumCore(type), {"Core"}});
    nodes[1].parts.push_back({DrumMould(type), {"Mould"}});
    std::size_t direction = 0;
    for (const char* name : {"ear_Left", "ear_Right", "ear_Forward", "ear_Back"}) {
        nodes.push_back(EarPlace(type, direction++, name));
    }
    return nodes;
}

std::vector<ModelNode> PreviewHolder(const DrumType& type) {
    ModelNode ears{"Ear Point"};
    for (std::size_t i = 0; i < 4; ++i) {
        ears.children.push_back(EarPlace(type, i, std::to_string(i)));
    }
    ModelNode figures{"Decorate Point"};
    for (int i = 0; i < type.figures; ++i) {
        const float angle = glm::radians(360.0f) * (static_cast<float>(i) + 0.5f) / static_cast<float>(type.figures);
        const float radius = type.face - 0.07f;
        figures.children.push_back(
            {std::to_string(i),
             {},
             {radius * std::cos(angle), type.HeightAt(0) - kWallThickness, radius * std::sin(angle)}});
    }
    return {{"Body Point"}, ears, figures};
}

} // namespace Content

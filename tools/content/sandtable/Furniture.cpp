#include "tools/content/sandtable/Furniture.h"

#include "tools/content/frame/Job.h"
#include "tools/content/kit/Model.h"
#include "tools/content/kit/Picture.h"
#include "tools/content/kit/Shapes.h"
#include "tools/content/sandtable/Documents.h"
#include "tools/content/sandtable/Map.h"

#include <array>

namespace Content::SandTable {
namespace {

/// Clockwise seen from above, `outset` beyond the map.
std::array<glm::vec2, 4> Corners(const Map& map, float outset) {
    const glm::vec2 low = map.southWest - outset;
    const glm::vec2 high = map.northEast + outset;
    return {low, {low.x, high.y}, high, {high.x, low.y}};
}

/// A profile of (outset, height), from the inside outwards, led round the map with mitred corners.
Mesh Moulding(const Map& map, const Points& profile, unsigned colour) {
    Mesh mesh;
    for (std::size_t i = 1; i < profile.size(); ++i) {
        const auto corner = [&](std::size_t point, int index) {
            const glm::vec2 at = Corners(map, profile[point].x).at(index % 4);
            return glm::vec3(at.x, profile[point].y, at.y);
        };
        for (int side = 0; side < 4; ++side) {
            mesh.AddFace({corner(i - 1, side), corner(i, side), corner(i, side + 1), corner(i - 1, side + 1)},
                         Rgb(colour));
        }
    }
    return mesh;
}

ModelNode Table(const Map& map) {
    Mesh wood = Moulding(map,
                         {{0, -0.3f},
                          {0, 0.2f},
                          {6.6f, 0.2f},
                          {7.2f, -0.2f},
                          {7.4f, -1},
                          {7.4f, -2.4f},
                          {5.6f, -3.2f},
                          {5.6f, -8},
                          {6.2f, -8.3f},
                          {6.2f, -9}},
                         0x42160F);
    for (const glm::vec2 corner : Corners(map, 1)) {
        wood.Add(Box({8, 36, 8}).Move({corner.x, -22, corner.y}).Paint(Rgb(0x30100B)));
    }
    return {"Table", {{wood, {.name = "Lacquer", .roughness = 1}}}};
}

/// The table's top, whose picture runs across it. Its inlaid lines stay smooth in a picture, where thin triangles would
/// flicker: the camera does not smooth edges, as that would blur the lettering.
ModelNode Rim(const Map& map) {
    constexpr float kInner = -0.6f;
    constexpr float kOuter = 6.9f;
    Mesh rim = Moulding(map, {{kInner, 0.3f}, {kOuter, 0.3f}}, 0xFFFFFF).Edit([&](Vertex& vertex) {
        const float outset = std::abs(vertex.position.x - map.Centre().x) - map.Size().x / 2;
        vertex.uv = {0.5f, (outset - kInner) / (kOuter - kInner)};
    });
    return {"Rim", {{rim}}};
}

/// A pool of light on the gallery's floor, fading into the dark.
ModelNode Floor(const Map& map) {
    Mesh floor = Lathe({{0, 0}, {70, 0}, {105, 0}, {150, 0}, {230, 0}}, 40).Edit([](Vertex& vertex) {
        vertex.colour =
            glm::mix(Rgb(0x33281F), Rgb(0x14110F), glm::smoothstep(70.0f, 200.0f, glm::length(vertex.position)));
    });
    return {"Floor", {{floor.Move({map.Centre().x, -40, map.Centre().y})}}};
}

/// Along +x from its first end, so that scaling it builds it across the river.
ModelNode Bridge(const Map& map) {
    const Route span(map.bridge);
    const float length = span.Length();
    Mesh bridge;
    constexpr int kBoats = 5;
    for (int i = 0; i < kBoats; ++i) {
        const float x = length * (0.14f + 0.72f * static_cast<float>(i) / (kBoats - 1));
        const Points hull{{0, 0.75f}, {0.12f, 0.4f}, {0.12f, -0.4f}, {0, -0.75f}, {-0.12f, -0.4f}, {-0.12f, 0.4f}};
        bridge.Add(Extrude(hull, 0.16f).Rotate({90, 0, 0}).Move({x, 0.1f, 0}).Paint(Rgb(0x4A2E1A)));
    }
    constexpr int kPlanks = 14;
    for (int i = 0; i < kPlanks; ++i) {
        const float x = length * (static_cast<float>(i) + 0.5f) / kPlanks;
        bridge.Add(Box({length / kPlanks * 0.9f, 0.06f, 0.5f})
                       .Move({x, 0.22f, 0})
                       .Paint(Rgb(i % 2 == 0 ? 0xC79552 : 0xB07E42)));
    }
    return {"Bridge", {{bridge, {.name = "Timber", .roughness = 1}}}};
}

} // namespace

void WriteFurniture(Job& job) {
    const Map map = Map::Load(job);
    job.Write(AssetName("Models", "Furniture.glb"), EncodeGlb({Table(map), Rim(map), Floor(map), Bridge(map)}));
}

} // namespace Content::SandTable

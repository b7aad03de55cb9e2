#include "tools/content/sandtable/Furniture.h"

#include "tools/content/frame/Job.h"
#include "tools/content/kit/Model.h"
#include "tools/content/kit/Picture.h"
#include "tools/content/kit/Shapes.h"
#include "tools/content/sandtable/Documents.h"
#include "tools/content/sandtable/Relief.h"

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
    Mesh wood = Moulding(map, {{0.7f, 0.7f}, {5.6f, 0.7f}}, 0x47160F);
    wood.Add(Moulding(map, {{6.2f, 0.7f}, {7, 0.4f}, {7.3f, -0.4f}, {7.3f, -2.2f}, {5.6f, -3}, {5.6f, -8}}, 0x3A130E));
    for (const glm::vec2 corner : Corners(map, 1)) {
        wood.Add(Box({8, 36, 8}).Move({corner.x, -22, corner.y}).Paint(Rgb(0x2C0F0B)));
    }
    Mesh bronze = Moulding(map, {{0, -0.3f}, {0, 0.7f}, {0.25f, 0.95f}, {0.55f, 0.95f}, {0.7f, 0.7f}}, 0xC9A45C);
    bronze.Add(Moulding(map, {{5.6f, 0.7f}, {5.75f, 0.9f}, {6.05f, 0.9f}, {6.2f, 0.7f}}, 0xC9A45C));
    bronze.Add(Moulding(map, {{5.6f, -8}, {6.1f, -8.3f}, {6.1f, -9}, {5, -9}}, 0xA8853F));
    return {"Table", {{wood, {.name = "Lacquer", .roughness = 1}}, {bronze, {.name = "Bronze", .roughness = 1}}}};
}

/// A pool of light on the gallery's floor, fading into the dark.
ModelNode Floor(const Map& map) {
    Mesh floor = Lathe({{0, 0}, {70, 0}, {105, 0}, {150, 0}, {230, 0}}, 40).Edit([](Vertex& vertex) {
        vertex.colour =
            glm::mix(Rgb(0x33281F), Rgb(0x14110F), glm::smoothstep(70.0f, 200.0f, glm::length(vertex.position)));
    });
    return {"Floor", {{floor.Move({map.Centre().x, -40, map.Centre().y})}}};
}

/// Where the map cuts through the hills.
ModelNode Edge(const Map& map, const Relief& relief) {
    Mesh edge;
    const auto corners = Corners(map, 0);
    for (int side = 0; side < 4; ++side) {
        const glm::vec2 from = corners.at((side + 1) % 4);
        const glm::vec2 to = corners.at(side);
        const int steps = static_cast<int>(glm::distance(from, to) * 1.5f);
        edge.Add(Surface(steps, 1, [&](glm::vec2 uv) {
            const glm::vec3 top = relief.Ground(glm::mix(from, to, uv.x));
            return glm::vec3(top.x, glm::mix(top.y, -0.3f, uv.y), top.z);
        }));
    }
    return {"Edge", {{edge.Paint(Rgb(0x8A7352)), {.name = "Earth", .roughness = 1}}}};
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
    job.Write(AssetName("Models", "Furniture.glb"),
              EncodeGlb({Table(map), Floor(map), Edge(map, Relief(map)), Bridge(map)}));
}

} // namespace Content::SandTable

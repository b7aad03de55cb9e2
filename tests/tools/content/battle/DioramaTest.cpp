#include "tools/content/battle/Diorama.h"

#include "base/Error.h"
#include "tools/content/battle/Props.h"

#include <gmock/gmock.h>

namespace Content::Battle {
namespace {

using glm::vec2;

/// Flat ground, a hotspot at the origin that shows 4 m round it, and things at and beyond that edge.
class DioramaTest : public testing::Test {
protected:
    DioramaTest() {
        scene.View({0, -20}, 2, {0, 0}, Diorama::Turning::Free, Soldier(Pose::Stand), {0, -18});
        scene.Hotspot("Camp", "营地", {0, 0}, 2, 4);
        scene.Put(Soldier(Pose::Sit), {-3.6f, 0}, 90);
        scene.Put(Firewood(), {3.5f, 0});
        scene.Effect("CampFire", {3.5f, 0});
        scene.Put(Tree(0x6C8A48), {0, 6.5f});
    }

    Diorama scene{[](vec2) { return 0.0f; }, [](vec2) { return glm::vec4(0.5f, 0.5f, 0.5f, 1); }};
};

float Across(const Vertex& vertex) {
    return glm::length(vec2(vertex.position.x, vertex.position.z));
}

TEST_F(DioramaTest, WhatStandsAtTheEdgeIsShownWholeOnGroundAndWhatWouldHangOverItIsLeftOut) {
    const std::vector<Sitter> picture = scene.CutOut("Camp");
    ASSERT_EQ(picture.size(), 2);
    const Mesh& piece = picture[0].mesh;
    float ground = 0;
    float things = 0;
    float highest = 0;
    for (const Vertex& vertex : piece.vertices) {
        float& farthest = vertex.position.y < 1e-4f ? ground : things;
        farthest = std::max(farthest, Across(vertex));
        highest = std::max(highest, vertex.position.y);
    }
    EXPECT_GT(things, 4.1f) << "the fire pit reaches past the hotspot's 4 m, and is all there";
    EXPECT_LT(things, ground - 0.5f) << "with ground round it";
    EXPECT_LT(highest, 2) << "the tree, whose crown reaches over the edge, is left out";

    const Mesh& flames = picture[1].mesh;
    EXPECT_TRUE(picture[1].glowing);
    ASSERT_FALSE(flames.vertices.empty());
    EXPECT_THAT(flames.vertices, testing::Each(testing::Truly([](const Vertex& v) { return Across(v) < 4.3f; })));
}

TEST_F(DioramaTest, AFireWarmsTheGroundRoundIt) {
    const std::vector<Sitter> picture = scene.CutOut("Camp");
    const Mesh& piece = picture[0].mesh;
    const auto warmth = [&](vec2 place) {
        const auto nearest = std::ranges::min(piece.vertices, {}, [&](const Vertex& v) {
            return glm::distance(vec2(v.position.x, v.position.z), place) + (v.position.y > 1e-4f ? 100.0f : 0.0f);
        });
        return nearest.colour.r / nearest.colour.b;
    };
    EXPECT_GT(warmth({3.5f, 1}), 1.4f);
    EXPECT_NEAR(warmth({-2, 0}), 1, 0.01f);
}

TEST_F(DioramaTest, NothingInThePictureTouchesItsFrame) {
    const Picture picture = scene.PictureOf("Camp", 200);
    const int margin = picture.Width() / 50;
    int drawn = 0;
    int atTheEdge = 0;
    for (int y = 0; y < picture.Height(); ++y) {
        for (int x = 0; x < picture.Width(); ++x) {
            const bool shown = picture.At(x, y).a > 0;
            drawn += shown ? 1 : 0;
            atTheEdge += shown && std::min({x, y, picture.Width() - 1 - x, picture.Height() - 1 - y}) < margin ? 1 : 0;
        }
    }
    EXPECT_EQ(atTheEdge, 0) << "pixels drawn within " << margin << " of the frame";
    EXPECT_GT(drawn, picture.Width() * picture.Height() / 4);
}

TEST_F(DioramaTest, AnUnknownHotspotIsNamed) {
    for (const auto& make : {std::function([&] { std::ignore = scene.CutOut("Bridge"); }),
                             std::function([&] { std::ignore = scene.PictureOf("Bridge"); })}) {
        EXPECT_THAT(make, testing::ThrowsMessage<Base::Error>(testing::HasSubstr("'Bridge'")));
    }
}

} // namespace
} // namespace Content::Battle

#include "tools/content/battle/Diorama.h"

#include "base/Error.h"
#include "tools/content/battle/Props.h"
#include "tools/content/kit/Shapes.h"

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

/// Where a box of one colour shows in a hotspot's picture: the mean of its pixels, as fractions of the picture.
glm::vec2 Seen(const Picture& picture, glm::vec4 colour) {
    glm::vec2 sum(0);
    int count = 0;
    for (int y = 0; y < picture.Height(); ++y) {
        for (int x = 0; x < picture.Width(); ++x) {
            const glm::vec4 pixel = picture.At(x, y);
            const glm::vec3 hue = glm::vec3(pixel) / std::max(pixel.r + pixel.g + pixel.b, 1e-3f);
            if (pixel.a > 0 && glm::distance(hue, glm::vec3(colour) / (colour.r + colour.g + colour.b)) < 0.08f) {
                sum += glm::vec2(x, y);
                ++count;
            }
        }
    }
    EXPECT_GT(count, 20) << "pixels of the box";
    return sum / glm::vec2(picture.Width(), picture.Height()) / static_cast<float>(std::max(count, 1));
}

/// A picture that is not turned is seen as from its view point: of two boxes either side of the hotspot, square to the
/// view point's sight, one is on the left and the other on the right, at one height. The usual turn shows them from a
/// little to the left, so that the right one is the farther and higher.
TEST(DioramaPicture, IsTurnedFromTheViewPointsSightByItsHotspotsTurn) {
    const glm::vec4 red = Rgb(0xD02020);
    const glm::vec4 blue = Rgb(0x2040D0);
    for (const float turn : {0.0f, Diorama::kPictureTurn}) {
        SCOPED_TRACE(turn);
        Diorama scene{[](vec2) { return 0.0f; }, [](vec2) { return glm::vec4(0.5f, 0.5f, 0.5f, 1); }};
        scene.View({0, -20}, 2, {0, 0}, Diorama::Turning::Free, Soldier(Pose::Stand), {0, -18});
        scene.Hotspot("Pass", "隘口", {0, 0}, 2, 5, turn);
        scene.Put(Box({1.2f, 1.2f, 1.2f}).Move({0, 0.6f, 0}).Paint(red), {-3.5f, 0});
        scene.Put(Box({1.2f, 1.2f, 1.2f}).Move({0, 0.6f, 0}).Paint(blue), {3.5f, 0});
        const Picture picture = scene.PictureOf("Pass", 300);
        const glm::vec2 left = Seen(picture, red);
        const glm::vec2 right = Seen(picture, blue);
        EXPECT_LT(left.x, 0.45f);
        EXPECT_GT(right.x, 0.55f);
        if (turn == 0) {
            EXPECT_NEAR(left.y, right.y, 0.02f) << "both are as far from the view point";
        } else {
            EXPECT_GT(left.y, right.y + 0.05f) << "the one on the right is seen the farther";
        }
    }
}

TEST_F(DioramaTest, AnUnknownHotspotIsNamed) {
    for (const auto& make : {std::function([&] { std::ignore = scene.CutOut("Bridge"); }),
                             std::function([&] { std::ignore = scene.PictureOf("Bridge"); })}) {
        EXPECT_THAT(make, testing::ThrowsMessage<Base::Error>(testing::HasSubstr("'Bridge'")));
    }
}

} // namespace
} // namespace Content::Battle

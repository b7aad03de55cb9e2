/*
 * Models the scenes of casting a drum: the furnace, the pouring floor, the ladle and the two
 * outcomes. Small helpers shape and colour the pieces, and the four functions at the end join them
 * into named nodes. Whatever shares a material and stays put is merged into one mesh, while melt,
 * stream, piston and loose ingots are nodes of their own. Gritty comes last for a mesh, because it
 * lays the picture on by the final positions. Random numbers start from fixed seeds, so each build
 * gives the same shapes.
 */
#include "tools/content/drum/Foundry.h"

#include "tools/content/drum/DrumShell.h"
#include "tools/content/drum/Tools.h"
#include "tools/content/kit/Noise.h"
#include "tools/content/kit/Picture.h"
#include "tools/content/kit/Shapes.h"

namespace Content {
namespace {

using Profile = std::vector<glm::vec2>;

// The level of the ground for the furnace and the pouring floor. The furnace's pieces have it in
// their own coordinates, while the mould is built on y = 0 and lowered by its node.
constexpr float kFloor = -0.46f;

/// The scale at which the app shows a good cast.
constexpr float kResultScale = 0.35f;

const Material kMetal{.name = "Metal", .metallic = 1, .roughness = 0.42f};
const Material kGlowing{.name = "Glowing", .emission = {1, 0.45f, 0.1f}};

/// Matt, under a picture of grit that is laid on at a slant, so that it covers tops and sides alike.
ModelPart Gritty(Mesh mesh) {
    // The mesh runs past the edges of this picture, so it has to tile: each noise is given a
    // period equal to its scale, such as 40 for `uv * 40`.
    const Picture grit = Picture::Paint(256, 256, [](glm::vec2 uv) {
        const float pits = glm::smoothstep(0.45f, 0.8f, Noise(uv * 40.0f, 40));
        const float shade = 0.84f + 0.07f * FractalNoise(uv * 8.0f, 3, 8) + 0.08f * Noise(uv * 90.0f, 90) - 0.2f * pits;
        return glm::vec4(shade * glm::vec3(0.96f, 0.99f, 1.02f), 1);
    });
    mesh.Edit([](Vertex& vertex) {
        // Since z adds to both coordinates, a level surface gets a changing v and is not smeared
        // into streaks. One picture covers 1 / 2.2, about 0.45 units. Whatever coordinates the
        // shape came with are lost.
        vertex.uv = (glm::vec2(vertex.position) + glm::vec2(0.3f, -0.8f) * vertex.position.z) * 2.2f;
    });
    return {std::move(mesh), {.name = "Grit", .roughness = 1, .colourPicture = EncodeJpeg(grit)}};
}

/// Pushes the surface in and out, as a hand leaves clay.
Mesh& Roughen(Mesh& mesh, float depth, float fineness) {
    // The push depends on the position alone, so vertices that share a place move together and no
    // seam opens. The added 17 and 41 give each axis its own noise. Normals are made anew because
    // the old ones no longer fit. The mesh is changed in place.
    return mesh
        .Edit([&](Vertex& vertex) {
            const glm::vec3 at = vertex.position * fineness;
            vertex.position +=
                depth * glm::vec3(FractalNoise(at, 2), FractalNoise(at + 17.0f, 2), FractalNoise(at + 41.0f, 2));
        })
        .SmoothNormals(50);
}

// One side for every 6 degrees, so 60 for a full turn and 30 for a half. The surface faces the
// left of the profile's direction: run from the top down it faces outwards, and from the bottom up
// it faces the axis.
Mesh Clay(const Profile& profile, unsigned colour, float fromDegrees = 0, float toDegrees = 360) {
    Mesh clay =
        Lathe(profile, static_cast<int>((toDegrees - fromDegrees) / 6), fromDegrees, toDegrees).Paint(Rgb(colour));
    return Mottle(Roughen(clay, 0.003f, 22), 0.2f, {9, 26, 9});
}

Mesh Lump(Random& random, float radius, unsigned colour) {
    // The seed is drawn once, when the lambda is made, so that one noise shapes the whole lump. A
    // draw for each vertex would tear apart those that share a place.
    Mesh lump = Sphere(radius, 6).Paint(Rgb(colour)).Edit([&, seed = random.Between(0, 99)](Vertex& vertex) {
        vertex.position *= 1 + 0.45f * Noise(vertex.normal * 1.3f + seed);
    });
    return lump.Rotate(random.Between(glm::vec3(0), glm::vec3(360))).FlatNormals();
}

/// Lumps between two distances from the axis, piled `rise` higher at the inner one.
Mesh Scatter(int count, glm::vec2 distances, float rise, float radius, unsigned colour) {
    // Seeded by the count: equal counts give the same layout, and changing a count rearranges all
    // the lumps instead of adding a few.
    Random random(count);
    Mesh lumps;
    for (int i = 0; i < count; ++i) {
        // The draw holds the share of the way outwards, the angle and the size. With distances 0
        // to 0.15 and a rise of 0.1, a share of 0.25 puts a lump 0.0375 out and 0.075 up. Shares
        // are even along the radius, so lumps crowd towards the axis.
        const glm::vec3 draw = random.Between({0, 0, 0.55f}, {1, 360, 1});
        const glm::vec3 place(glm::mix(distances.x, distances.y, draw.x), rise * (1 - draw.x), 0);
        lumps.Add(Lump(random, radius * draw.z, colour).Move(place).Rotate({0, draw.y, 0}));
    }
    return Mottle(lumps, 0.3f, glm::vec3(20));
}

/// Beaten earth that fades into the backdrop.
ModelNode Ground(float y) {
    Profile rings;
    for (int ring = 0; ring <= 30; ++ring) {
        rings.emplace_back(0.04f * static_cast<float>(ring), 0);
    }
    Mesh ground = Lathe(rings, 72).Edit([](Vertex& vertex) {
        // Opaque within 0.5 of the middle and clear from 1.15. The disc ends at 1.2, which leaves
        // 0.05 for the noise that makes the border uneven.
        vertex.colour =
            Rgb(0x42342A,
                glm::smoothstep(1.15f, 0.5f, glm::length(vertex.position) + 0.05f * Noise(vertex.position * 5.0f)));
        vertex.position.y = 0.006f * FractalNoise(vertex.position * 9.0f, 2);
    });
    Mottle(ground.SmoothNormals(), 0.18f, glm::vec3(7)).Scale({1.2f, 1, 0.8f});
    ModelPart part = Gritty(ground);
    // Renamed because this copy blends, unlike the opaque material that Gritty calls Grit.
    part.material.name = "Ground";
    part.material.colour.a = 0.99f; // Anything below 1 makes it blend.
    return {"Ground", {part}, {0, y, 0}};
}

/// One course of a round wall; bricks within `gapDegrees` of +z are left out.
Mesh Course(Random& random, float radius, float y, float shift, float gapDegrees = -1) {
    constexpr int kBricks = 15;
    Mesh course;
    for (int i = 0; i < kBricks; ++i) {
        // Brings the angle into -180 to 180, so that its size is the distance from +z on either
        // side. Bricks stand 24 degrees apart; with a shift of 0.5 a gap of 20 drops the two at 12
        // and -12, and with no shift only the one at 0. The default of -1 drops none.
        const float degrees = std::remainder(360 * (static_cast<float>(i) + shift) / kBricks, 360.0f);
        // Both draws come before the test for the gap, so leaving a brick out does not change the
        // look of those after it.
        const glm::vec4 colour = glm::mix(Rgb(0x6B4631), Rgb(0x9A6C48), random.Between(0, 1));
        const glm::vec3 askew = random.Between(glm::vec3(-2), glm::vec3(2));
        if (std::abs(degrees) > gapDegrees) {
            // Fifteen bricks of 0.42 radii make 6.3 radii, about one circumference, so they meet
            // end to end at any radius.
            course.Add(RoundedBox({radius * 0.42f, 0.06f, 0.07f}, 0.008f)
                           .Paint(colour)
                           .Rotate(askew)
                           .Move({0, y, radius})
                           .Rotate({0, degrees, 0}));
        }
    }
    return Mottle(course, 0.18f, glm::vec3(25));
}

Mesh Ingot(unsigned colour) {
    return RoundedBox({0.15f, 0.04f, 0.07f}, 0.006f).Paint(Rgb(colour)).Edit([](Vertex& vertex) {
        // Narrows the top and widens the bottom: at y = 0.02 the length shrinks by 6% and the
        // width by 12%, and at y = -0.02 they grow by as much.
        vertex.position -= glm::vec3(vertex.position.x * 3, 0, vertex.position.z * 6) * vertex.position.y;
    });
}

/// A disc whose picture lies flat on it.
Mesh Pool(float radius) {
    return Lathe({{0, 0}, {radius * 0.7f, 0}, {radius, -0.003f}}, 32).Edit([&](Vertex& vertex) {
        vertex.uv = 0.5f + glm::vec2(vertex.position.x, vertex.position.z) / (2 * radius);
    });
}

Mesh Bellows() {
    Mesh bellows;
    // The planks are 0.065 apart and 0.063 high, which leaves a fine joint between them.
    for (const float y : {0.045f, 0.11f, 0.175f}) {
        Mesh planks = RoundedBox({0.3f, 0.063f, 0.2f}, 0.005f).Paint(Rgb(0x7B5230)).Move({0, y, 0});
        bellows.Add(Mottle(planks, 0.3f, {4, 40, 6}));
    }
    for (const float x : {-0.11f, 0.11f}) {
        bellows.Add(RoundedBox({0.026f, 0.216f, 0.212f}, 0.004f).Paint(Rgb(0x35261B)).Move({x, 0.108f, 0}));
    }
    // Once the bellows are moved, the nozzle's tip is at x = 0.28, within the thickness of the
    // furnace's lowest bricks.
    bellows.Add(Tube({{-0.14f, 0.07f, 0}, {-0.4f, 0.06f, 0}}, {0.036f, 0.024f}, 12).Paint(Rgb(0x7D6246)));
    return bellows.Move({0.68f, kFloor, 0});
}

/// The half at x > 0 of the outer mould, which stands on y = 0.
Mesh MouldHalf() {
    const Profile outside = Spline<glm::vec2>({{0.04f, 0.345f},
                                               {0.17f, 0.335f},
                                               {0.245f, 0.3f},
                                               {0.265f, 0.23f},
                                               {0.24f, 0.14f},
                                               {0.27f, 0.05f},
                                               {0.285f, 0}},
                                              6);
    const Profile inside = Spline<glm::vec2>({{0.235f, 0},
                                              {0.21f, 0.06f},
                                              {0.18f, 0.13f},
                                              {0.21f, 0.22f},
                                              {0.19f, 0.275f},
                                              {0.14f, 0.285f},
                                              {0.04f, 0.285f}},
                                             6);
    // The two profiles run in opposite directions, so that one surface faces out and the other
    // faces the hollow. Both stop 0.04 short of the axis and leave a hole at the top to pour
    // through.
    Mesh half = Clay(outside, 0xA9805A, -90, 90);
    half.Add(Clay(inside, 0x54402F, -90, 90).Edit([](Vertex& vertex) {
        vertex.colour *= glm::vec4(glm::vec3(1 + 0.25f * std::sin(vertex.position.y * 190)), 1);
    }));
    // Down the outside and back up the inside gives the closed outline of the wall. Turned a
    // quarter each way, it covers the cut faces at z > 0 and z < 0.
    Profile cut = outside;
    cut.insert(cut.end(), inside.begin(), inside.end());
    const Mesh edge = Extrude(cut, 0.002f).Paint(Rgb(0xB98F66));
    return half.Add(Mesh(edge).Rotate({0, 90, 0})).Add(Mesh(edge).Rotate({0, -90, 0}));
}

Mesh Rope(float radius, float y) {
    Mesh rope;
    for (const float phase : {0.0f, 180.0f}) {
        std::vector<glm::vec3> path;
        for (float degrees = 0; degrees <= 360; degrees += 2) {
            // The number of windings must be whole, so that the strand's end at 360 degrees meets
            // its start. With a step of 2 degrees each winding has about seven points.
            const float twist = glm::radians(degrees * 26 + phase);
            path.emplace_back(Placement({}, {0, degrees, 0}) *
                              glm::vec4(0, y + 0.005f * std::sin(twist), -radius - 0.005f * std::cos(twist), 1));
        }
        rope.Add(Tube(path, {0.007f}, 5).Paint(Rgb(0xC4A072)));
    }
    return rope;
}

Mesh Funnel(float radius, glm::vec3 position) {
    // In units of the radius, up the inside, over the brim and down the outside. The end at -0.3
    // sinks the foot into whatever the funnel stands on.
    const Profile unit =
        Spline<glm::vec2>({{0.2f, 0.1f}, {0.55f, 0.5f}, {0.8f, 1}, {1, 1}, {0.8f, 0.4f}, {0.7f, 0}, {0.95f, -0.3f}}, 3);
    Mesh funnel = Lathe(unit, 24).Scale(radius).Move(position).Paint(Rgb(0x8D6847));
    return Mottle(Roughen(funnel, 0.002f, 30), 0.2f, glm::vec3(25));
}

/// Spoils a surface of a drum as metal does that fails to fill the mould: sooty, slumped, with a ragged gap in front.
Mesh Spoilt(const Mesh& whole) {
    // Below 0 inside the gap. It goes by position alone, so body and face, which share an edge,
    // break off along the same line.
    const auto fromGap = [](glm::vec3 at) {
        return glm::distance(at, {-0.14f, 0.02f, 0.42f}) + 0.12f * FractalNoise(at * 6.0f, 2) - 0.33f;
    };
    // Takes over the vertices only. A triangle is then kept or dropped by its first corner, which
    // leaves the edge jagged; vertices without a triangle stay in the list.
    Mesh cast{whole.vertices};
    for (auto corner = whole.indices.begin(); corner != whole.indices.end(); corner += 3) {
        if (fromGap(whole.vertices[*corner].position) > 0) {
            cast.indices.insert(cast.indices.end(), corner, corner + 3);
        }
    }
    cast.Edit([&](Vertex& vertex) {
        // The soot is worked out before the height changes, because fromGap has to see the same
        // positions as the test above.
        vertex.colour = glm::vec4(glm::vec3(0.7f + 0.3f * glm::smoothstep(0.0f, 0.3f, fromGap(vertex.position))), 1);
        // Puts the foot on y = 0 and makes the drum lean: at x = -0.4 the height is multiplied by
        // 0.86, at x = 0.4 by 1.02. The foot stays level.
        vertex.position.y = (vertex.position.y - kFootHeight) * (0.94f + 0.2f * vertex.position.x);
    });
    return Roughen(cast, 0.012f, 5).Scale(0.54f);
}

/// Body, inside and face. The face is made again in rings, so that the gap can bite into it.
std::vector<ModelPart> SpoiltCast(const DrumType& type) {
    const DrumSurfaces drum = WholeDrum(type);
    const Mesh face = Lathe(Spline<glm::vec2>({{0, type.HeightAt(0)}, {type.face, type.HeightAt(0)}}, 18), 80)
                          .Edit([&](Vertex& vertex) {
                              vertex.uv = 0.5f + glm::vec2(vertex.position.x, -vertex.position.z) / (2 * type.face);
                          });
    // The inside is the body turned inside out and drawn in by 3%, not the drum's own inner
    // surface. The pool is added after Spoilt, so its radius and height are final sizes.
    const Mesh inside = Spoilt(Mesh(drum.body).Flip().Scale({0.97f, 1, 0.97f})).Add(Pool(0.26f).Move({0, 0.012f, 0}));
    return {{Spoilt(drum.body), kMetal}, {inside, kMetal}, {Spoilt(face), kMetal}};
}

} // namespace

std::vector<ModelNode> SmeltingFurnace() {
    Random random(3);
    Mesh still = Bellows();
    for (int row = 0; row < 6; ++row) {
        const auto up = static_cast<float>(row);
        // The wall draws in faster as it rises, from 0.31 to 0.275 at the sixth row. Rows
        // alternate by half a brick, and the lowest three leave the fire door open at +z.
        still.Add(Course(random, 0.31f - 0.0014f * up * up, kFloor + 0.032f + 0.065f * up, row % 2 == 0 ? 0.5f : 0,
                         row < 3 ? 20 : -1));
    }
    still.Add(
        Clay(Spline<glm::vec2>(
                 {{0, -0.12f}, {0.12f, -0.1f}, {0.165f, 0.02f}, {0.19f, 0.025f}, {0.185f, -0.06f}, {0.13f, -0.17f}}, 5),
             0x3D332E));
    still.Add(Scatter(46, {0, 0.15f}, 0.1f, 0.036f, 0x26211F).Move({-0.52f, kFloor + 0.01f, -0.26f}));
    still.Add(Scatter(30, {0.4f, 0.75f}, 0, 0.014f, 0x4B3C30).Move({0, kFloor, 0}));

    // A glowing core just inside the bricks, 0.27 wide at the floor where their inner faces are at
    // 0.275. It shows through the joints and the door.
    Mesh embers = Lathe({{0, -0.13f}, {0.24f, -0.13f}, {0.27f, kFloor}}, 24);
    embers.Add(Scatter(44, {0.19f, 0.23f}, 0.01f, 0.03f, 0xFFFFFF).Move({0, -0.11f, 0}));
    embers.Add(Scatter(22, {0, 0.09f}, 0.06f, 0.028f, 0xFFFFFF).Move({0, kFloor + 0.015f, 0.29f}));
    embers.Edit(
        [](Vertex& vertex) { vertex.uv = glm::vec2(vertex.position.x, vertex.position.y + vertex.position.z) * 2.5f; });

    // With its node at x = 0.75, the first 0.08 of the rod is inside the bellows, whose end is at
    // 0.83.
    const Mesh rod = Tube({{0, 0, 0}, {0.22f, 0, 0}}, {0.011f})
                         .Add(Tube({{0.22f, 0, -0.07f}, {0.22f, 0, 0.07f}}, {0.014f}))
                         .Paint(Rgb(0xA97C4B));
    std::vector<ModelNode> nodes{
        Ground(kFloor),
        {"Furnace", {Gritty(still)}},
        {"Embers", {{embers, kGlowing}}},
        {"Melt", {{Pool(0.168f), kGlowing}}, {0, -0.05f, 0}},
        {"Piston", {Gritty(rod)}, {0.75f, kFloor + 0.12f, 0}},
    };
    Mesh stock;
    glm::vec3 place(-0.5f, kFloor + 0.02f, 0.2f);
    for (const auto& [name, colour] : {std::pair{"Copper", 0xD9814F}, {"Tin", 0xE2E2DC}, {"Lead", 0x7C848E}}) {
        stock.Add(Ingot(colour).Move(place + glm::vec3(0, 0, 0.04f)))
            .Add(Ingot(colour).Move(place - glm::vec3(0, 0, 0.04f)));
        // Two ingots stay in the stock and a third lies crosswise on top as a node of its own,
        // 0.04 up, which is one ingot's height. It can be moved without disturbing the pile.
        nodes.push_back({name, {{Ingot(colour), kMetal}}, place + glm::vec3(0, 0.04f, 0), {0, 80, 0}});
        place += glm::vec3(-0.17f, 0, -0.1f);
    }
    nodes.push_back({"Stock", {{stock, kMetal}}});
    return nodes;
}

std::vector<ModelNode> PouringFloor() {
    Random random(5);
    // Moving the half out by 0.007 before it is copied and turned leaves a slit 0.014 wide between
    // the two. The Seam node glows through it: its profile follows MouldHalf's outside about 0.01
    // further in, so the two have to be changed together.
    Mesh mould = MouldHalf().Move({0.007f, 0, 0});
    mould.Add(Mesh(mould).Rotate({0, 180, 0})).Rotate({0, 12, 0});
    mould.Add(Rope(0.271f, 0.235f)).Add(Rope(0.25f, 0.135f)).Add(Rope(0.252f, 0.113f));
    // The large funnel's brim is at 0.435, so the pool at 0.42 lies just below it.
    mould.Add(Funnel(0.085f, {0, 0.35f, 0}))
        .Add(Funnel(0.03f, {0.16f, 0.338f, -0.04f}))
        .Add(Funnel(0.03f, {-0.16f, 0.338f, -0.04f}));
    // The bricks' inner faces are at 0.295 and just clear the mould's foot, which reaches 0.292.
    mould.Add(Course(random, 0.33f, 0.02f, 0)).Add(Scatter(34, {0.42f, 0.8f}, 0, 0.016f, 0x5B4838));
    // Starts at the node's origin. The node is at x = -0.04, so the stream lands on the axis, and
    // it ends 0.03 below the surface of the pool.
    const auto stream = Spline<glm::vec3>({{0, 0, 0}, {0.022f, -0.02f, 0}, {0.036f, -0.1f, 0}, {0.04f, -0.22f, 0}}, 5);
    return {
        Ground(kFloor),
        {"Mould", {Gritty(mould)}, {0, kFloor, 0}},
        {"Seam",
         {{Lathe({{0, 0.335f}, {0.17f, 0.325f}, {0.235f, 0.29f}, {0.254f, 0.23f}, {0.23f, 0.14f}, {0.27f, 0}}),
           kGlowing}},
         {0, kFloor, 0}},
        {"Pool", {{Pool(0.062f), kGlowing}}, {0, kFloor + 0.42f, 0}},
        // A full stream, as a ladle of bronze pours, with a haze of heat round it.
        {"Stream",
         {{Tube(stream, {0.024f, 0.018f, 0.016f, 0.017f}, 12), kGlowing},
          {Tube(stream, {0.04f, 0.032f, 0.03f, 0.034f}, 12), {.name = "Heat", .emission = {1, 0.6f, 0.2f}}}},
         {-0.04f, 0.15f, 0}},
    };
}

std::vector<ModelNode> Ladle() {
    // Sets the bowl back so that its lip is close to the origin. Turning the whole ladle then tips
    // it about the lip, and the pouring point hardly moves.
    const glm::vec3 middle(-0.115f, 0, 0);
    Mesh bowl = Clay(
        Spline<glm::vec2>(
            {{0, -0.085f}, {0.06f, -0.07f}, {0.083f, 0.005f}, {0.097f, 0.005f}, {0.08f, -0.075f}, {0, -0.105f}}, 4),
        0x4A3E37);
    // Draws out a spout at +x. The three factors fade the pull out towards the sides, the middle
    // and the bottom. This comes before the ring and the handle are added, so that they keep their
    // shape.
    bowl.Edit([](Vertex& vertex) {
            const float lip = glm::smoothstep(0.06f, 0.1f, vertex.position.x) *
                              glm::smoothstep(0.045f, 0.0f, std::abs(vertex.position.z));
            vertex.position += glm::vec3(0.026f, -0.008f, 0) * lip * glm::smoothstep(-0.05f, 0.0f, vertex.position.y);
        })
        .SmoothNormals();
    bowl.Add(Torus(0.094f, 0.007f).Paint(Rgb(0x24211F)).Move({0, -0.035f, 0}));
    bowl.Add(Tube({{-0.09f, -0.035f, 0.02f}, {-0.26f, -0.02f, 0.1f}}, {0.009f}).Paint(Rgb(0x35312E)));
    bowl.Add(Tube({{-0.25f, -0.021f, 0.095f}, {-0.52f, 0.003f, 0.222f}}, {0.015f, 0.018f}, 12).Paint(Rgb(0x96683B)));
    return {{"Bowl", {Gritty(bowl.Move(middle))}},
            {"Melt", {{Pool(0.082f), kGlowing}}, middle - glm::vec3(0, 0.016f, 0)}};
}

std::vector<ModelNode> CastResult(const DrumType& spoilt) {
    // The height of a drum's foot at the result scale, -0.48 × 0.35 = -0.168. The plinth's top is
    // at its node's origin and its foot 0.09 lower, exactly on the ground.
    constexpr float kTop = kFootHeight * kResultScale;
    constexpr float kGround = kTop - 0.09f;
    Mesh opened = MouldHalf().Scale(0.82f).Rotate({0, 40, 0}).Move({0.42f, 0, -0.16f});
    // The copy is mirrored before the rubble is added, so the rubble is not doubled.
    opened.Add(Mesh(opened).Scale({-1, 1, 1}))
        .Add(Scatter(40, {0.42f, 0.75f}, 0, 0.02f, 0x8D6847).Scale({1, 1, 0.55f}));

    const Mesh plinth = Lathe({{0, 0},
                               {0.25f, 0},
                               {0.25f, 0},
                               {0.26f, -0.012f},
                               {0.25f, -0.03f},
                               {0.235f, -0.045f},
                               {0.28f, -0.075f},
                               {0.28f, -0.09f}},
                              48);
    const ModelNode success{
        "success",
        {{plinth, {.name = "Lacquer", .colour = Rgb(0x6E1A15), .roughness = 0.35f}},
         {Torus(0.252f, 0.005f, 48, 6).Add(Torus(0.28f, 0.005f, 48, 6).Move({0, -0.075f, 0})).Paint(Rgb(0xDDB670)),
          kMetal}},
        {0, kTop, 0}};
    ModelNode defeated{"defeated", SpoiltCast(spoilt), {0, kGround, 0}};
    // Flattened lumps in front of the gap, whose middle is near x = -0.08 once Spoilt has scaled
    // the drum.
    Mesh slag = Scatter(16, {0, 0.16f}, 0, 0.04f, 0x7A5C3C).Scale({1, 0.45f, 0.6f}).Move({-0.08f, 0.008f, 0.36f});
    defeated.parts.push_back({slag, kMetal});
    // Both outcomes stand on the same spot and overlap if they are shown together.
    return {Ground(kGround),
            {"Mould", {Gritty(opened)}, {0, kGround, 0}},
            {.name = "TG_jiaozhu_complete", .children = {success, defeated}}};
}

} // namespace Content

/*
 * Builds the hand tools and the tuning stand as coloured meshes, and returns each as a list of
 * model nodes that pair meshes with materials. Small helpers make a shaft or a head about the y
 * axis, and InHand poses the joined hammer afterwards. Most colour is painted on the vertices, and
 * Mottle then multiplies it, so painting has to come before mottling. Parts that need another
 * material, such as gilding, are collected in a mesh of their own.
 */
#include "tools/content/drum/Tools.h"

#include "tools/content/drum/DrumShell.h"
#include "tools/content/kit/Noise.h"
#include "tools/content/kit/Picture.h"
#include "tools/content/kit/Shapes.h"

namespace Content {
namespace {

using Profile = std::vector<glm::vec2>;

// Wood and lacquer name no colour, because their parts are painted by vertex. Gilt carries its
// own, so gilt parts are left unpainted.
const Material kWood{.name = "Wood", .roughness = 0.55f};
const Material kLacquer{.name = "Lacquer", .roughness = 0.3f};
const Material kGilt{.name = "Gilt", .colour = Rgb(0xDDB670), .metallic = 1, .roughness = 0.35f};

/// Turned about y, with the grain running along it.
Mesh TurnedWood(const Profile& profile, unsigned colour) {
    // The noise changes 110 times to a unit across the shaft but 7 times along y, so its patches
    // are drawn out about sixteenfold into grain. It is sampled here, before the part is posed, so
    // the grain turns with the wood.
    Mesh wood = Lathe(Spline(profile, 4), 28).Paint(Rgb(colour));
    return Mottle(wood, 0.3f, {110, 7, 110});
}

/// A shaft that hangs from the origin, its lower end bound with cord.
Mesh Handle(float length) {
    Mesh handle = TurnedWood({{0, 0},
                              {0.014f, -0.005f},
                              {0.015f, -0.3f * length},
                              {0.019f, -0.9f * length},
                              {0.025f, -0.97f * length},
                              {0, -length}},
                             0x9A6A3C);
    // The cord runs from 0.62 to 0.908 of the length (0.62 + 12 * 0.024), which leaves the thick
    // end at 0.97 bare. For a length of 0.56 that is from y = -0.347 to y = -0.508.
    for (int turn = 0; turn < 13; ++turn) {
        handle.Add(Torus(0.018f, 0.0062f, 12, 6)
                       .Paint(Rgb(0x8E231C))
                       .Move({0, -length * (0.62f + 0.024f * static_cast<float>(turn)), 0}));
    }
    return handle;
}

/// Lays a tool whose shaft hangs from its head so that the shaft runs to a right hand.
Mesh InHand(Mesh tool) {
    // 102 degrees bring the hanging shaft 12 degrees past level, so it rises away from the drum.
    // The move comes last: it lifts the head, about 0.082 in radius, until its underside is near
    // the origin.
    return tool.Rotate({0, 0, 102}).Rotate({0, 42, 0}).Move({0, 0.085f, 0});
}

Mesh PaddedHead() {
    Mesh head = Sphere(0.082f, 48).Paint(Rgb(0xB02A20)).Edit([](Vertex& vertex) {
        // The folds fade in downwards: 0 from y = 0.05 up, 0.5 at y = -0.01 and 1 from y = -0.07
        // down.
        const float gather = glm::smoothstep(0.05f, -0.07f, vertex.position.y);
        // Eleven whole waves go round the head, so the pattern meets itself at the seam. The same
        // wave drives position and colour, which makes ridges lighter and grooves darker.
        const float fold = std::sin(vertex.uv.x * glm::radians(360.0f) * 11);
        vertex.position *= 1 + 0.06f * gather * fold;
        vertex.colour *= glm::vec4(glm::vec3(1 + 0.16f * gather * fold), 1);
    });
    head.Add(
        Lathe({{0.024f, -0.07f}, {0.022f, -0.095f}, {0.046f, -0.13f}, {0.014f, -0.125f}}, 16).Paint(Rgb(0xB02A20)));
    // Smoothing follows the edit because that moved the vertices. The tie is added afterwards and
    // takes no part in it.
    return head.SmoothNormals().Add(Torus(0.025f, 0.008f, 16, 6).Paint(Rgb(0xE0C080)).Move({0, -0.088f, 0}));
}

Mesh MalletHead() {
    Mesh head = TurnedWood({{0, 0.105f},
                            {0.04f, 0.102f},
                            {0.052f, 0.085f},
                            {0.064f, 0},
                            {0.052f, -0.085f},
                            {0.04f, -0.102f},
                            {0, -0.105f}},
                           0x7C4A28);
    // The profile is about 0.054 wide at these heights, so the rings sit on the surface. They are
    // added before the head is turned and follow it.
    for (const float y : {-0.068f, 0.068f}) {
        head.Add(Torus(0.055f, 0.007f, 24, 6).Paint(Rgb(0xE0C080)).Move({0, y, 0}));
    }
    // Lays the head's axis level, at right angles to the shaft, which still hangs along y when
    // Hammer adds it. The second turn is about the shaft and keeps that angle.
    return head.Rotate({0, 0, 90}).Rotate({0, 48, 0});
}

} // namespace

// Changes `mesh` itself and returns it for chaining. Alpha is multiplied by 1 and stays as it was.
Mesh& Mottle(Mesh& mesh, float amount, glm::vec3 fineness) {
    return mesh.Edit([&](Vertex& vertex) {
        vertex.colour *= glm::vec4(glm::vec3(1 + amount * FractalNoise(vertex.position * fineness, 2)), 1);
    });
}

std::vector<ModelNode> Hammer() {
    // Head and shaft are joined at the origin first, so that InHand turns them as one piece.
    const ModelNode padded{"chuizi", {{InHand(PaddedHead().Add(Handle(0.56f))), {.name = "Cloth", .roughness = 0.8f}}}};
    const ModelNode mallet{"chuizi2", {{InHand(MalletHead().Add(Handle(0.56f))), kWood}}};
    return {{.name = "TongGu_chuizi",
             .children = {padded, {.name = "cz_boot", .children = {{.name = "cui1", .children = {mallet}}}}}}};
}

std::vector<ModelNode> Polisher() {
    // The box is 0.035 high and centred at -0.018, so its top is just under the origin and the
    // rest of the tool hangs below.
    Mesh stone = RoundedBox({0.1f, 0.035f, 0.2f}, 0.012f).Paint(Rgb(0x8FA39A)).Move({0, -0.018f, 0});
    Mesh holder = RoundedBox({0.078f, 0.022f, 0.165f}, 0.008f).Paint(Rgb(0x8A5730)).Move({0, -0.044f, 0});
    holder.Add(
        Tube(
            Spline<glm::vec3>(
                {{0, -0.05f, -0.06f}, {0, -0.095f, -0.045f}, {0, -0.105f, 0}, {0, -0.095f, 0.045f}, {0, -0.05f, 0.06f}},
                4),
            {0.012f, 0.018f, 0.012f}, 12)
            .Paint(Rgb(0xB07A45)));
    // A quarter turn about x points each ring's axis along z, the way the grip runs.
    for (const float z : {-0.022f, -0.011f, 0.0f, 0.011f, 0.022f}) {
        holder.Add(Torus(0.017f, 0.0055f, 12, 6).Paint(Rgb(0x8E231C)).Rotate({90, 0, 0}).Move({0, -0.103f, z}));
    }
    // Mottled once box, grip and cord are together; the low fineness along z draws the streaks out
    // along the grip.
    Mottle(holder, 0.2f, {60, 60, 8});
    return {{"Tool", {{Mottle(stone, 0.15f, glm::vec3(40)), {.name = "Stone"}}, {holder, kWood}}}};
}

std::vector<ModelNode> Stamp() {
    Mesh seal = RoundedBox({0.28f, 0.07f, 0.28f}, 0.012f).Paint(Rgb(0x7A1F1A)).Move({0, -0.035f, 0});
    seal.Add(TurnedWood(
        {{0.1f, -0.068f}, {0.05f, -0.1f}, {0.034f, -0.17f}, {0.062f, -0.25f}, {0.05f, -0.3f}, {0, -0.315f}}, 0x5A3520));
    // The band is 0.008 wider than the seal, so it stands out by 0.004 on each side.
    Mesh bands = RoundedBox({0.288f, 0.012f, 0.288f}, 0.005f).Move({0, -0.05f, 0});
    bands.Add(Torus(0.04f, 0.01f).Move({0, -0.135f, 0})).Add(Torus(0.1f, 0.007f, 32).Move({0, -0.071f, 0}));
    return {{"Seal", {{seal, kLacquer}, {bands, kGilt}}}};
}

std::vector<ModelNode> Stand() {
    Mesh stand = Lathe({{0, -0.004f}, {0.69f, -0.004f}, {0.69f, -0.004f}, {0.7f, 0.012f}, {0.7f, 0.012f}}, 64)
                     .Paint(Rgb(0x241A15));
    // Starts at (0.7, 0.012), where the dark bed ends, so no gap shows between the two.
    stand.Add(
        Lathe({{0.7f, 0.012f}, {0.86f, 0.012f}, {0.86f, 0.012f}, {0.88f, -0.02f}, {0.86f, -0.07f}, {0, -0.07f}}, 64)
            .Paint(Rgb(0x6E1A15)));
    Mesh gilt = Torus(0.705f, 0.007f, 64, 6).Add(Torus(0.855f, 0.007f, 64, 6)).Move({0, 0.012f, 0});
    // 360 / 7.5 gives 48 teeth. 7.5 is exact in a float, so the sum reaches 360 exactly and no
    // tooth is doubled.
    for (float degrees = 0; degrees < 360; degrees += 7.5f) {
        const Mesh tooth = Extrude({{-0.036f, 0.73f}, {0.036f, 0.73f}, {0, 0.83f}}, 0.004f).Rotate({90, 0, 0});
        // Move and Rotate change the mesh they are called on, hence the copy.
        gilt.Add(Mesh(tooth).Move({0, 0.014f, 0}).Rotate({0, degrees, 0}));
    }
    for (const float degrees : {45.0f, 135.0f, 225.0f, 315.0f}) {
        const auto leg =
            Spline<glm::vec3>({{0, -0.05f, 0.76f}, {0, -0.1f, 0.95f}, {0, -0.3f, 1.0f}, {0, -0.42f, 1.14f}}, 4);
        stand.Add(Tube(leg, {0.08f, 0.04f}, 12).Paint(Rgb(0x5A1511)).Rotate({0, degrees, 0}));
        // The foot is moved to the leg's end before the turn, so both swing round to the same
        // place.
        gilt.Add(Sphere(0.055f).Move(leg.back()).Rotate({0, degrees, 0}));
    }
    return {{"Stand", {{stand, kLacquer}, {gilt, kGilt}}, {0, kFootHeight, 0}}};
}

} // namespace Content

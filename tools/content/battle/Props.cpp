/*
 * Builds the props of the battle scenes as painted meshes out of boxes, spheres, lathes, tubes and
 * extrusions. Block, Lump and Limb shape, place and paint a single part, and the public functions
 * join such parts with Add. Mesh methods such as Move and Rotate change the mesh they are called
 * on, so the order in a chain matters. Props stand on y = 0, and many reach below it so that no
 * gap shows on a slope. Soldier takes its joints from SkeletonOf, and Hall is built on House.
 */
#include "tools/content/battle/Props.h"

#include "tools/content/kit/Noise.h"
#include "tools/content/kit/Picture.h"
#include "tools/content/kit/Shapes.h"

namespace Content::Battle {
namespace {

using glm::vec3;

constexpr unsigned kUniform = 0x74838F;
constexpr unsigned kSkin = 0xD9A97E;
constexpr unsigned kRed = 0xC9281E;
constexpr unsigned kWood = 0x6A4A30;
constexpr unsigned kTiles = 0x4A4E55;
constexpr unsigned kDark = 0x2A2420;

Mesh Block(vec3 centre, vec3 size, unsigned colour) {
    return Box(size).Move(centre).Paint(Rgb(colour));
}

Mesh Lump(vec3 centre, vec3 radii, unsigned colour, int sides = 6) {
    // Scaled before it is moved, as scaling afterwards would shift the centre too.
    return Sphere(1, sides).Scale(radii).Move(centre).Paint(Rgb(colour));
}

Mesh Limb(const std::vector<vec3>& joints, float first, float last, unsigned colour) {
    return Tube(joints, {first, last}, 5).Paint(Rgb(colour));
}

/// The knee and foot from the ground; the elbow and hand from the hips.
struct Side {
    // x points outwards from the middle of the body, so the same numbers serve either side and
    // Soldier mirrors the left one. A negative x reaches across the body, as the left hand does in
    // Aim.
    vec3 knee, foot, elbow, hand;
};
struct Skeleton {
    float hips;
    Side left, right;
};

Skeleton SkeletonOf(Pose pose) {
    const Side easy{{0.11f, 0.48f, 0.03f}, {0.13f, 0.06f, 0}, {0.27f, 0.24f, -0.03f}, {0.26f, 0, 0.08f}};
    // The arm swings against the leg: the foot is 0.3 in front and the hand 0.14 behind. `behind`
    // is the other half of the stride.
    const Side ahead{{0.1f, 0.5f, 0.22f}, {0.1f, 0.06f, 0.3f}, {0.26f, 0.26f, -0.13f}, {0.27f, 0, -0.14f}};
    const Side behind{{0.1f, 0.47f, -0.05f}, {0.1f, 0.1f, -0.34f}, {0.26f, 0.25f, 0.06f}, {0.22f, 0.12f, 0.3f}};
    const Side seated{{0.2f, 0.42f, 0.36f}, {0.14f, 0.06f, 0.6f}, {0.27f, 0.28f, 0.14f}, {0.12f, 0.3f, 0.4f}};
    switch (pose) {
    case Pose::March:
        return {0.87f, ahead, behind};
    case Pose::Carry:
        // The legs of a march with the arms hanging down, which puts the hands at the height of
        // the hips, 0.87.
        return {
            0.87f, {ahead.knee, ahead.foot, easy.elbow, easy.hand}, {behind.knee, behind.foot, easy.elbow, easy.hand}};
    case Pose::Aim:
        // Kneels on the right knee, which is 0.08 from the ground, with the left foot set in
        // front.
        return {0.5f,
                {{0.13f, 0.52f, 0.4f}, {0.13f, 0.06f, 0.38f}, {0.14f, 0.3f, 0.27f}, {-0.08f, 0.5f, 0.5f}},
                {{0.15f, 0.08f, 0.08f}, {0.13f, 0.09f, -0.36f}, {0.34f, 0.36f, 0.08f}, {0.1f, 0.48f, 0.24f}}};
    case Pose::Point:
        return {0.9f, easy, {easy.knee, easy.foot, {0.27f, 0.57f, 0.28f}, {0.3f, 0.7f, 0.58f}}};
    case Pose::Bugle:
        return {0.9f, easy, {easy.knee, easy.foot, {0.3f, 0.5f, 0.24f}, {0.03f, 0.7f, 0.28f}}};
    case Pose::Sit:
        // The hands end up at 0.15 + 0.3 = 0.45, just above the knees at 0.42.
        return {0.15f, seated, seated};
    case Pose::Stand:
        // Stand leaves the switch for the return below. Without a default label, the compiler can
        // warn of a pose that is not handled.
        break;
    }
    return {0.9f, easy, easy};
}

/// A pitched roof with ribs of tiles, its ridge along x and its eaves on y = 0.
Mesh Roof(float width) {
    // Starts as a level slab from the ridge at z = 0 outwards, so that the ribs can be laid on it
    // before it is tilted.
    Mesh slope = Block({0, 0, 1.8f}, {width, 0.14f, 3.6f}, kTiles);
    for (float x = 0.1f - width / 2; x < width / 2; x += 0.55f) {
        slope.Add(Block({x, 0.1f, 1.82f}, {0.18f, 0.1f, 3.64f}, 0x5C6068));
    }
    // The tilt lowers the outer edge by 3.6 x sin 29° = 1.75, and the lift of 1.6 brings it back
    // to about 0. `slope` itself is changed, so the next line only has to turn it round for the
    // other side.
    Mesh roof = slope.Rotate({29, 0, 0}).Move({0, 1.6f, 0});
    return roof.Add(slope.Rotate({0, 180, 0})).Add(Block({0, 1.72f, 0}, {width + 0.2f, 0.26f, 0.3f}, 0x3A3D42));
}

} // namespace

Mesh Rod(vec3 from, vec3 to, float radius, unsigned colour) {
    return Limb({from, to}, radius, radius, colour);
}

Mesh Soldier(Pose pose) {
    const Skeleton bones = SkeletonOf(pose);
    // The body is measured from the hips until it is moved up to them below; the points are a
    // radius and a height each.
    Mesh body = Lathe({{0, 0.6f}, {0.2f, 0.53f}, {0.16f, 0.16f}, {0.21f, -0.1f}, {0, -0.1f}}, 8).Scale({1, 1, 0.7f});
    body.Paint(Rgb(kUniform))
        .Add(Cylinder(0.175f, 0.05f, 8).Scale({1, 1, 0.75f}).Move({0, 0.13f, 0}).Paint(Rgb(kWood)));
    body.Add(Lump({0, 0.69f, 0.01f}, {0.1f, 0.125f, 0.105f}, kSkin, 8));
    body.Add(Lathe({{0, 0.86f}, {0.135f, 0.82f}, {0.105f, 0.74f}}, 8).Paint(Rgb(kUniform)));
    body.Add(Block({0, 0.755f, 0.13f}, {0.15f, 0.015f, 0.1f}, 0x55626C));
    body.Add(Block({0, 0.8f, 0.12f}, {0.04f, 0.04f, 0.02f}, kRed))
        .Add(Block({0, 0.55f, 0.08f}, {0.14f, 0.035f, 0.04f}, kRed));
    if (pose == Pose::Aim) {
        body.Add(Limb({{0.1f, 0.5f, 0}, {0.08f, 0.56f, 1.1f}}, 0.04f, 0.014f, 0x3E2C1E));
    } else if (pose == Pose::Bugle) {
        body.Add(
            Tube({{0, 0.66f, 0.1f}, {0, 0.74f, 0.4f}, {0, 0.77f, 0.5f}}, {0.012f, 0.025f, 0.08f}).Paint(Rgb(0xE6BC50)));
        body.Add(Block({0, 0.6f, 0.35f}, {0.01f, 0.24f, 0.1f}, kRed));
    } else if (pose == Pose::March || pose == Pose::Stand) {
        // Carried on the back, at negative z: a long rod aslant, and a flat cone whose tip points
        // backwards.
        body.Add(Limb({{-0.16f, -0.1f, -0.16f}, {0.24f, 1, -0.16f}}, 0.035f, 0.014f, 0x3E2C1E));
        body.Add(Cone(0.25f, 0.12f, 8).Rotate({-90, 0, 0}).Move({0, 0.36f, -0.19f}).Paint(Rgb(0xC9AC6C)));
    }
    const vec3 hips(0, bones.hips, 0);
    // From here on heights count from the ground, as the knees and feet do; only the arms still
    // add `hips`.
    body.Move(hips);
    for (const auto& [side, mirror] : {std::pair(bones.left, -1.0f), std::pair(bones.right, 1.0f)}) {
        Mesh limbs = Limb({hips + vec3(0.09f, 0, 0), side.knee}, 0.1f, 0.08f, kUniform);
        limbs.Add(Limb({side.knee, side.foot}, 0.07f, 0.048f, 0xA9A590));
        limbs.Add(Block(side.foot + vec3(0, -0.03f, 0.05f), {0.09f, 0.07f, 0.23f}, kDark));
        limbs.Add(Limb({hips + vec3(0.18f, 0.51f, 0), hips + side.elbow, hips + side.hand}, 0.068f, 0.045f, kUniform));
        // Both sides are built at positive x and the left one is flipped here: a left knee at 0.1
        // ends at -0.1.
        body.Add(limbs.Add(Block(hips + side.hand, vec3(0.08f), kSkin)).Scale({mirror, 1, 1}));
    }
    return body;
}

Mesh StretcherParty() {
    // The hands of Carry are 0.87 high, 0.26 out and 0.08 in front, so they close on the poles
    // below at 0.87 and 0.27, near their ends.
    Mesh party = Soldier(Pose::Carry).Move({0, 0, 1.3f}).Add(Soldier(Pose::Carry).Move({0, 0, -1.4f}));
    for (const float x : {-0.27f, 0.27f}) {
        party.Add(Rod({x, 0.87f, -1.5f}, {x, 0.87f, 1.5f}, 0.03f, kWood));
    }
    party.Add(Block({0, 0.87f, 0}, {0.52f, 0.04f, 1.9f}, 0xD8CFB8)).Add(Lump({0, 1, -0.76f}, vec3(0.11f), kSkin));
    return party.Add(Lump({0, 0.95f, 0.1f}, {0.26f, 0.17f, 0.85f}, 0x5B6B58, 8));
}

Mesh Mule() {
    constexpr unsigned kCoat = 0x6E5038;
    Mesh mule = Lump({0, 1.05f, 0}, {0.32f, 0.35f, 0.8f}, kCoat, 8);
    mule.Add(Limb({{0, 1.1f, 0.5f}, {0, 1.6f, 0.95f}}, 0.22f, 0.12f, kCoat));
    mule.Add(Limb({{0, 1.64f, 0.88f}, {0, 1.35f, 1.32f}}, 0.14f, 0.08f, kCoat));
    mule.Add(Limb({{0, 1.2f, -0.75f}, {0, 0.55f, -0.92f}}, 0.03f, 0.06f, kDark));
    for (const float x : {-1.0f, 1.0f}) {
        mule.Add(Limb({{x * 0.07f, 1.7f, 0.92f}, {x * 0.13f, 1.97f, 0.86f}}, 0.05f, 0.015f, kDark));
        mule.Add(Block({x * 0.44f, 1.15f, 0}, {0.3f, 0.45f, 0.7f}, 0xA8854F));
        for (const float z : {-0.5f, 0.48f}) {
            // The last term sets the hooves in a walk. At the front they go to 0.65 on one side
            // and 0.31 on the other, and the hind pair does the opposite.
            mule.Add(Limb({{x * 0.17f, 1, z}, {x * 0.17f, 0.5f, z}, {x * 0.17f, 0, z + x * z * 0.35f}}, 0.11f, 0.045f,
                          kCoat));
        }
    }
    return mule;
}

Mesh Pine() {
    Mesh pine = Lathe({{0.1f, 3}, {0.2f, -0.6f}}, 4).Paint(Rgb(kWood));
    for (const float tier : {0.0f, 1.0f, 2.0f}) {
        const Mesh boughs = Lathe({{0, 2.5f}, {1.8f - tier * 0.45f, 0}, {0, 0.2f}}, 6).Rotate({0, tier * 30, 0});
        // The tiers stand at 1.9, 3.2 and 4.5 m and get narrower and lighter upwards, with the top
        // at 7 m.
        pine.Add(Mesh(boughs).Move({0, 1.9f + tier * 1.3f, 0}).Paint(glm::mix(Rgb(0x2F5238), Rgb(0x52784A), tier / 2)));
    }
    return pine;
}

Mesh Tree(unsigned leaves) {
    Mesh tree = Limb({{0, -0.5f, 0}, {0.15f, 1.6f, 0}, {0, 3.2f, 0}}, 0.24f, 0.12f, kWood);
    tree.Add(Lump({0, 4.2f, 0}, {1.7f, 1.4f, 1.7f}, leaves)).Add(Lump({1.2f, 3.2f, 0.4f}, {1.3f, 1, 1.3f}, leaves));
    return tree.Add(Lump({-1.1f, 3.3f, -0.4f}, {1.3f, 1, 1.3f}, leaves));
}

Mesh Rock() {
    return Lump({0, 0.1f, 0}, {0.6f, 0.36f, 0.45f}, 0x8E8D84, 6).Edit([](Vertex& v) {
        // Pushes each corner in or out from the middle. The noise depends on the position alone,
        // so corners that share a place stay together and no crack opens.
        v.position *= 1 + 0.6f * Noise(v.position * 3.0f + 0.4f);
    });
}

Mesh Tuft(unsigned colour) {
    Mesh tuft;
    for (const float turn : {0.0f, 100.0f, 190.0f, 280.0f}) {
        // The blades lean by 12 to 35 degrees, which looks uneven without any chance in it.
        tuft.Add(Lathe({{0, 0.42f}, {0.035f, -0.05f}}, 3).Rotate({12 + turn / 12, turn, 0}));
    }
    return tuft.Paint(Rgb(colour));
}

Mesh Haystack() {
    return Lathe({{0, 2.3f}, {0.5f, 1.7f}, {1.1f, 1}, {0.85f, 0.9f}, {0.9f, -0.2f}}, 8).Paint(Rgb(0xCDAA5E));
}

Mesh Crates() {
    Mesh crates =
        Block({0, 0.2f, 0}, {0.9f, 0.5f, 0.5f}, 0x86683E).Add(Block({0.2f, 0.2f, 0.6f}, {0.9f, 0.5f, 0.5f}, kWood));
    // The upper crate's underside is at 0.63 - 0.18 = 0.45, exactly the top of the two below. Only
    // this crate is turned.
    return crates.Add(Block({0, 0.63f, 0.2f}, {0.8f, 0.36f, 0.45f}, 0x66704A).Rotate({0, 25, 0}));
}

Mesh Shelter() {
    Mesh shelter =
        Lump({0, 0.2f, -1.2f}, {3, 2.3f, 2.4f}, 0x8A6E48, 8).Add(Block({0, 0.6f, 0.7f}, {2.2f, 1.8f, 1}, kDark));
    // The bound lies past the last log at 1.5, so rounding in the steps cannot drop it; there are
    // 11 logs.
    for (float x = -1.5f; x < 1.6f; x += 0.3f) {
        shelter.Add(Rod({x, 1.75f, -1}, {x, 1.75f, 1.9f}, 0.16f, 0x8C6740));
    }
    for (const float x : {-1.2f, 1.2f}) {
        shelter.Add(Rod({x, -0.6f, 1.5f}, {x, 1.6f, 1.5f}, 0.15f, kWood));
    }
    return shelter.Add(Rod({-1.7f, 1.5f, 1.5f}, {1.7f, 1.5f, 1.5f}, 0.13f, kWood));
}

Mesh Firewood() {
    Mesh wood;
    for (float turn = 0; turn < 360; turn += 45) {
        wood.Add(Rod({0.45f, 0, 0}, {0, 0.3f, 0}, 0.05f, kDark)
                     .Add(Rock().Scale(0.3f).Move({0.65f, 0, 0}))
                     .Rotate({0, turn, 0}));
    }
    return wood;
}

Mesh Pontoon() {
    Mesh boat = Lathe({{0, 0.15f}, {0.85f, 0.15f}, {0.9f, 0.4f}, {1, 0.4f}, {0.7f, -0.3f}}, 10).Paint(Rgb(kWood));
    // The ends are bent up while z still runs from -1 to 1, which lifts them by 0.45. After the
    // stretch to 3.8 the same formula would lift them by 6.5.
    boat.Edit([](Vertex& v) { v.position.y += 0.45f * v.position.z * v.position.z; }).Scale({0.9f, 1, 3.8f});
    Random random(3);
    for (float x = -1.25f; x < 1.5f; x += 0.5f) {
        // One number sets both the length and the colour of a plank, so the longer ones are also
        // the darker ones.
        const float wear = random.Between(0, 1);
        boat.Add(Box({0.46f, 0.1f, 2.2f + wear * 0.5f})
                     .Move({x, 0.55f, 0})
                     .Paint(glm::mix(Rgb(0xBE9C68), Rgb(0x8A6A44), wear)));
    }
    return boat.Add(Rod({0, 0.4f, 1.3f}, {0, 1.5f, 1.3f}, 0.04f, kWood))
        .Add(Rod({-1.5f, 1.4f, 1.3f}, {1.5f, 1.4f, 1.3f}, 0.02f, 0xC9B88A));
}

Mesh House(float width, unsigned walls) {
    // The gable's outline is drawn in x and y, and the turn makes the ridge run along x as that of
    // Roof does. The roof's ridge comes to 3 + 1.6 = 4.6, just over the gable's 4.5.
    Mesh house = Extrude({{-2.5f, 0}, {2.5f, 0}, {2.5f, 3.1f}, {0, 4.5f}, {-2.5f, 3.1f}}, width).Rotate({0, 90, 0});
    house.Paint(Rgb(walls)).Add(Roof(width + 0.9f).Move({0, 3, 0}));
    // The base reaches from 0.5 down to -1.7, which fills the gap under a house on a slope.
    house.Add(Block({0, -0.6f, 0}, {width + 0.2f, 2.2f, 5.2f}, 0x85837A));
    house.Add(Block({0, 1.2f, 2.55f}, {1.5f, 2.4f, 0.2f}, kWood))
        .Add(Block({0, 1.1f, 2.6f}, {1.1f, 2.2f, 0.2f}, kDark));
    for (const float x : {-0.31f * width, 0.31f * width}) {
        // One block right through the house makes the front and the back window, as it stands 3 cm
        // out of each wall. The bars stand out 3 cm more.
        house.Add(Block({x, 1.8f, 0}, {0.9f, 0.9f, 5.06f}, kDark));
        for (const float bar : {-0.22f, 0.0f, 0.22f}) {
            house.Add(Block({x + bar, 1.8f, 0}, {0.07f, 0.9f, 5.12f}, 0x9A7648));
        }
    }
    return house;
}

Mesh Hall() {
    constexpr unsigned kLime = 0xE9E3D2;
    Mesh hall = House(9, kLime).Add(Roof(3.6f).Scale({1, 0.5f, 0.45f}).Move({0, 2.8f, 3.2f}));
    for (const float side : {-1.0f, 1.0f}) {
        hall.Add(Rod({side * 1.4f, -0.5f, 4.1f}, {side * 1.4f, 2.9f, 4.1f}, 0.12f, 0x8E2A20));
        for (const float step : {0.0f, 1.0f, 2.0f}) {
            const float top = 3.9f + step * 0.8f;
            const float depth = 6.6f - step * 2.2f;
            // Each step reaches from -1 up to `top`, and each higher one is 2.2 shorter, so the
            // end walls climb to the middle in steps.
            hall.Add(Block({side * 4.8f, top / 2 - 0.5f, 0}, {0.5f, top + 1, depth}, kLime));
            hall.Add(Block({side * 4.8f, top, 0}, {0.9f, 0.22f, depth + 0.5f}, kTiles));
        }
    }
    // The numbers above are before this scaling: a width of 9 becomes 10.8.
    return hall.Scale(1.2f);
}

Mesh Peak(float seed) {
    Mesh peak =
        Lathe({{0, 1}, {0.1f, 0.96f}, {0.19f, 0.82f}, {0.25f, 0.6f}, {0.3f, 0.38f}, {0.42f, 0.17f}, {0.75f, -0.1f}}, 9);
    return peak.Edit([seed](Vertex& v) {
        const float noise = Noise(v.position * 4.0f + seed);
        // The push grows with the distance from the axis, so the tip keeps its shape. The second
        // noise depends on the height alone and shifts a whole ring sideways, which makes the peak
        // lean.
        v.position += vec3(v.position.x * noise * 0.6f + 0.08f * Noise(glm::vec2(v.position.y * 2, seed)),
                           noise * 0.05f, v.position.z * noise * 0.6f);
        // Uses the noise from before the corner was moved, so the parts that bulge are the paler
        // ones.
        v.colour = glm::mix(Rgb(0x2C5240), Rgb(0x66787A), glm::smoothstep(0.05f, 0.5f, noise));
    });
}

Mesh FlagCloth() {
    const auto cloth = [](float phase, float ripple) {
        return Surface(10, 3, [=](glm::vec2 uv) {
            // The factor uv.x holds the cloth still along the pole and lets it swing most at the
            // free end.
            const float wave = std::sin(uv.x * 8 + uv.y * 2 + phase) * uv.x * ripple;
            return vec3(uv.x * 1.7f, 3.95f - uv.y * 1.1f - uv.x * uv.x * 0.2f + wave * 0.3f, wave);
        });
    };
    // The cloth itself is flat, and the two morphs are waves a quarter turn apart. Weights of cos
    // t for the first and sin t for the second add up to sin(a + t), a wave that travels along the
    // cloth.
    return cloth(0, 0).Paint(Rgb(kRed)).AddMorph("sine", cloth(0, 0.25f)).AddMorph("cosine", cloth(1.57f, 0.25f));
}

} // namespace Content::Battle

/*
 * Makes two kinds of mesh by two routes. A figure is described as a Sculpture, a solid put
 * together from lumps, balls and limbs, and Cast turns that into a mesh with its shading in the
 * vertex colours. A handle is laid out from tubes instead: Arch holds the one curve that they
 * follow, Cord runs a tube along it at an offset, and Twist and Strap are built from cords. A
 * change to Arch therefore moves every handle.
 */
#include "tools/content/drum/Figures.h"

#include "tools/content/kit/Sculpture.h"
#include "tools/content/kit/Shapes.h"

namespace Content {
namespace {

/// Meshes a sculpture and darkens it where little open space lies in front of the surface.
Mesh Cast(const Sculpture& sculpture, float cell) {
    return sculpture.ToMesh(cell).Edit([&](Vertex& vertex) {
        float open = 0;
        for (const float reach : {0.04f, 0.09f, 0.18f}) {
            const glm::vec3 ahead = vertex.position + vertex.normal * reach;
            // In the open the distance equals the reach, so the three terms add up to 1. They sink
            // towards 0 in a crevice, and below 0 where the point ahead lies inside another part.
            // The second value acts as the ground, a plane at y = -0.04, so that undersides near
            // the feet darken too.
            open += std::min(sculpture.Distance(ahead), ahead.y + 0.04f) / reach / 3;
        }
        // Fully open gives 0.35 + 0.7 = 1.05, held to 1. With nothing open the surface keeps 0.35,
        // and negative sums stop at 0.3.
        vertex.colour = glm::vec4(glm::vec3(glm::clamp(0.35f + 0.7f * open, 0.3f, 1.0f)), 1);
    });
}

// Blend, Mirror and Carve hold for the calls that follow, so the order of the lines matters. Body
// and head lie on x = 0 and come before Mirror; the limbs are written for x > 0 alone and appear
// on both sides.
Sculpture FrogSculpture() {
    Sculpture frog;
    frog.Blend(0.1f).Lump({0, 0.3f, -0.06f}, {0.22f, 0.16f, 0.36f}, {-20, 0, 0});
    frog.Lump({0, 0.43f, 0.28f}, {0.19f, 0.1f, 0.22f}, {-12, 0, 0});
    frog.Mirror(true).Blend(0.03f).Ball({0.115f, 0.535f, 0.28f}, 0.068f);
    frog.Blend(0.05f).Limb({{0.16f, 0.33f, 0.14f}, {0.26f, 0.19f, 0.15f}, {0.21f, 0.03f, 0.27f}}, 0.065f, 0.042f);
    frog.Blend(0.03f).Lump({0.24f, 0.22f, -0.2f}, {0.09f, 0.115f, 0.21f}, {-28, 18, 0});
    frog.Limb({{0.31f, 0.25f, -0.06f}, {0.25f, 0.05f, -0.36f}, {0.32f, 0.03f, -0.16f}}, 0.06f, 0.04f);
    // Three toes to a foot, fanned out at their tips: the front ones end at x = 0.13, 0.21 and
    // 0.29.
    for (const float spread : {-0.08f, 0.0f, 0.08f}) {
        frog.Blend(0.01f).Limb({{0.21f, 0.025f, 0.27f}, {0.21f + spread, 0.02f, 0.39f}}, 0.03f, 0.026f);
        frog.Limb({{0.32f, 0.025f, -0.16f}, {0.35f + spread * 0.8f, 0.02f, -0.02f}}, 0.03f, 0.026f);
    }
    frog.Limb({{0.07f, 0.5f, 0.14f}, {0.09f, 0.44f, -0.08f}, {0.05f, 0.33f, -0.3f}}, 0.026f, 0.022f);
    // The mouth comes last because everything from here on is cut away. A part added below would
    // be a hole unless carving were turned off first.
    frog.Carve(true).Limb(Spline<glm::vec3>({{0, 0.455f, 0.505f}, {0.125f, 0.435f, 0.44f}, {0.2f, 0.4f, 0.27f}}, 3),
                          0.024f, 0.016f);
    return frog;
}

/// The line of a handle from the chest down to the waist; `t` runs from 0 to 1.
glm::vec3 Arch(float t) {
    // Built on the first call and then kept. The curve stays in the plane x = 0, which Cord and
    // Strap both depend on.
    static const auto kCurve = Spline<glm::vec3>({{0, 0.074f, 0.036f},
                                                  {0, 0.072f, -0.075f},
                                                  {0, 0.025f, -0.112f},
                                                  {0, -0.04f, -0.097f},
                                                  {0, -0.078f, -0.04f},
                                                  {0, -0.084f, 0.07f}},
                                                 24);
    // Cord asks for points a little before 0 and beyond 1, hence the clamp. The limit is just
    // under 1 so that at the far end `index + 1` is still the last point and not one past it.
    const float place = glm::clamp(t, 0.0f, 0.9999f) * static_cast<float>(kCurve.size() - 1);
    const auto index = static_cast<std::size_t>(place);
    return glm::mix(kCurve[index], kCurve[index + 1], glm::fract(place));
}

/// A cord that follows the arch. `offsetAt` gives its distance to the side and outwards.
Mesh Cord(float radius, int steps, const std::function<glm::vec2(float)>& offsetAt) {
    std::vector<glm::vec3> path;
    for (int step = 0; step <= steps; ++step) {
        const float t = static_cast<float>(step) / static_cast<float>(steps);
        // The curve has no sideways part, so its direction crossed with x points straight away
        // from it: towards -z where the handle runs downwards. At either end the clamp in Arch
        // makes this a one-sided difference, which is still not zero.
        const glm::vec3 outwards = glm::normalize(glm::cross({1, 0, 0}, Arch(t + 0.01f) - Arch(t - 0.01f)));
        path.push_back(Arch(t) + glm::vec3(offsetAt(t).x, 0, 0) + outwards * offsetAt(t).y);
    }
    return Tube(path, {radius}, 7);
}

/// Two cords wound round each other, `x` to the side.
Mesh Twist(float x, float radius, float turns) {
    Mesh twist;
    for (const float phase : {0.0f, 0.5f}) {
        // The cords' centres lie 1.4 radii apart, less than their two radii together, so they
        // press into each other. Nine steps to a turn keep the winding round, and negative `turns`
        // wind it the other way.
        twist.Add(Cord(radius, static_cast<int>(std::abs(turns) * 9), [&](float t) {
            const float angle = glm::radians(360.0f) * (t * turns + phase);
            return glm::vec2(x, 0) + radius * 0.7f * glm::vec2(std::cos(angle), std::sin(angle));
        }));
    }
    return twist;
}

/// A flat band along the arch, a little darker than the cords that lie on it.
Mesh Strap(float x, float width) {
    constexpr float kRadius = 0.006f;
    Mesh strap = Cord(kRadius, 20, [](float) { return glm::vec2(0); });
    // Stretching x turns the round tube into a band: for a width of 0.095 the factor is 0.095 /
    // 0.012, about 7.9, while the thickness stays 0.012. The move must follow, or `x` would be
    // stretched as well.
    return strap.Scale({width / (2 * kRadius), 1, 1}).Move({x, 0, 0}).Paint({0.7f, 0.7f, 0.7f, 1});
}

float Flare(float t) {
    return 1 + 1.2f * (t - 0.5f) * (t - 0.5f);
}

} // namespace

Mesh Frog() {
    return Cast(FrogSculpture(), 0.026f);
}

/// Once each frog is scaled its cells are 0.033 to 0.042 wide. At the workshop's closest view the stack stands about a
/// hundred pixels high and a finer mesh shows nothing more, while every triangle is drawn again for shadow and outline.
Mesh StackedFrogs() {
    // Each frog is cast by itself, so its shading knows nothing of the others. The upper two still
    // get dark feet from the ground that Cast assumes under them, as if the back below were that
    // ground.
    Mesh frogs = Cast(FrogSculpture(), 0.042f);

    frogs.Add(Cast(FrogSculpture(), 0.058f).Scale(0.68f).Rotate({-10, 0, 0}).Move({0, 0.37f, -0.08f}));
    return frogs.Add(Cast(FrogSculpture(), 0.075f).Scale(0.44f).Rotate({-18, 0, 0}).Move({0, 0.62f, -0.17f}));
}

// Horse and rider are one solid, blended where they touch. What lies on the middle line comes
// first; legs, ears and arms follow once Mirror is on. The cell of 0.024 has to stay well below
// the thinnest parts, the tips of the ears, which are 0.04 across.
Mesh Rider() {
    Sculpture figure;
    figure.Blend(0.06f).Limb({{0, 0.46f, -0.22f}, {0, 0.46f, 0.18f}}, 0.135f, 0.13f);
    figure.Limb({{0, 0.5f, 0.22f}, {0, 0.76f, 0.37f}}, 0.1f, 0.06f);
    figure.Blend(0.03f).Limb({{0, 0.78f, 0.39f}, {0, 0.66f, 0.54f}}, 0.066f, 0.04f);
    figure.Blend(0.01f).Lump({0, 0.72f, 0.27f}, {0.028f, 0.18f, 0.055f}, {32, 0, 0});
    figure.Limb(Spline<glm::vec3>({{0, 0.53f, -0.33f}, {0, 0.52f, -0.45f}, {0, 0.24f, -0.5f}}, 3), 0.03f, 0.042f);
    figure.Lump({0, 0.55f, -0.03f}, {0.15f, 0.07f, 0.15f});
    figure.Blend(0.03f).Limb({{0, 0.62f, -0.04f}, {0, 0.83f, -0.03f}}, 0.07f, 0.078f);
    figure.Blend(0.015f).Ball({0, 0.98f, -0.02f}, 0.066f).Ball({0, 1.06f, -0.05f}, 0.036f);
    figure.Mirror(true).Blend(0.04f);
    figure.Limb({{0.08f, 0.42f, 0.2f}, {0.085f, 0.22f, 0.24f}, {0.085f, 0.02f, 0.22f}}, 0.055f, 0.034f);
    figure.Limb({{0.08f, 0.44f, -0.24f}, {0.09f, 0.22f, -0.31f}, {0.09f, 0.02f, -0.28f}}, 0.07f, 0.032f);
    figure.Blend(0.01f).Limb({{0.035f, 0.82f, 0.37f}, {0.05f, 0.9f, 0.36f}}, 0.026f, 0.02f);
    figure.Limb({{0.06f, 0.63f, -0.03f}, {0.155f, 0.52f, 0.08f}, {0.16f, 0.34f, 0.03f}}, 0.05f, 0.032f);
    figure.Limb({{0.085f, 0.85f, -0.03f}, {0.13f, 0.73f, 0.04f}, {0.05f, 0.71f, 0.19f}}, 0.036f, 0.027f);
    return Cast(figure, 0.024f);
}

Mesh WaterBird() {
    Sculpture bird;
    bird.Blend(0.08f).Lump({0, 0.34f, -0.03f}, {0.17f, 0.16f, 0.3f}, {-8, 0, 0});
    bird.Limb(Spline<glm::vec3>({{0, 0.38f, 0.18f}, {0, 0.52f, 0.27f}, {0, 0.66f, 0.21f}, {0, 0.78f, 0.25f}}, 3),
              0.075f, 0.042f);
    bird.Blend(0.03f).Lump({0, 0.8f, 0.28f}, {0.062f, 0.066f, 0.09f});
    bird.Limb({{0, 0.79f, 0.35f}, {0, 0.75f, 0.55f}}, 0.034f, 0.018f);
    bird.Limb({{0, 0.85f, 0.24f}, {0, 0.89f, 0.12f}}, 0.026f, 0.018f);
    bird.Blend(0.06f).Lump({0, 0.41f, -0.37f}, {0.1f, 0.035f, 0.19f}, {26, 0, 0});
    bird.Mirror(true).Blend(0.01f).Ball({0.052f, 0.82f, 0.3f}, 0.022f);
    // Each feather sits lower and further out and is shorter than the last, yet before the tilt
    // they all begin at z = 0.15 (-0.11 + 0.26, -0.08 + 0.23, -0.05 + 0.2). Only their back ends
    // are stepped.
    for (const float feather : {0.0f, 1.0f, 2.0f}) {
        bird.Lump({0.13f + 0.015f * feather, 0.43f - 0.06f * feather, -0.11f + 0.03f * feather},
                  {0.045f, 0.055f, 0.26f - 0.03f * feather}, {8, 10, 0});
    }
    bird.Blend(0.03f).Limb({{0.07f, 0.24f, -0.02f}, {0.075f, 0.02f, 0}}, 0.036f, 0.028f);
    bird.Lump({0.08f, 0.015f, 0.05f}, {0.06f, 0.028f, 0.1f});
    return Cast(bird, 0.024f);
}

Mesh Turtle() {
    const glm::vec3 middle(0, 0.17f, -0.04f);
    const glm::vec3 shell(0.29f, 0.23f, 0.35f);
    Sculpture turtle;
    // The full ellipsoid would reach down to y = -0.06, below the ground, so a block takes its
    // underside off. Carving stays on for the grooves that follow.
    turtle.Lump(middle, shell).Carve(true).Block({0, -0.1f, 0}, {1, 0.4f, 1}, 0);
    // Scaling a unit direction by the shell's half-sizes lands exactly on the ellipsoid, so the
    // grooves keep to the surface if `shell` or `middle` changes.
    const auto onShell = [&](float degrees, float up) {
        const glm::vec3 direction = Placement({}, {-up, degrees, 0}) * glm::vec4(0, 0, 1, 0);
        return middle + shell * direction;
    };
    for (float degrees = 0; degrees < 360; degrees += 60) {
        // A straight line between two corners at 56 degrees would pass under the surface; its
        // middle lies in the direction of 59.7 degrees. The extra point at 60 lifts the groove
        // back onto the shell and still lets the side look straight from above.
        turtle.Limb({onShell(degrees, 56), onShell(degrees + 30, 60), onShell(degrees + 60, 56)}, 0.02f, 0.02f);
        turtle.Limb({onShell(degrees, 56), onShell(degrees, 34), onShell(degrees, 12)}, 0.02f, 0.02f);
    }
    // With carving off again, the rim is laid round the shell after the grooves, so they cannot
    // cut into it.
    turtle.Carve(false).Blend(0.01f).Lump({0, 0.15f, -0.04f}, {0.33f, 0.045f, 0.39f});
    turtle.Blend(0.03f).Limb({{0, 0.15f, 0.28f}, {0, 0.26f, 0.44f}}, 0.07f, 0.055f);
    turtle.Lump({0, 0.29f, 0.49f}, {0.07f, 0.062f, 0.1f})
        .Limb({{0, 0.12f, -0.4f}, {0.04f, 0.06f, -0.54f}}, 0.04f, 0.02f);
    turtle.Mirror(true).Limb({{0.2f, 0.12f, 0.17f}, {0.31f, 0.09f, 0.25f}, {0.32f, 0.03f, 0.33f}}, 0.06f, 0.05f);
    turtle.Limb({{0.2f, 0.12f, -0.24f}, {0.31f, 0.04f, -0.35f}}, 0.06f, 0.05f);
    turtle.Blend(0.005f).Ball({0.052f, 0.32f, 0.52f}, 0.024f);
    return Cast(turtle, 0.025f);
}

/// Two thick ropes pressed together and twisted against each other, as one broad loop. With a gap between them, even a
/// narrow one that shading opens up, they read from the front as a pair of letters rather than as one handle.
Mesh RopeEar() {
    constexpr float kRope = 0.0105f;
    // A rope reaches 1.7 × 0.0105, about 0.018, to the side where its cords lie abreast. That is
    // more than the 0.0145 to the middle, so the two ropes run into each other there. Opposite
    // turns make them mirror images.
    return Twist(-0.0145f, kRope, 6).Add(Twist(0.0145f, kRope, -6));
}

Mesh BraidedEar() {
    Mesh ear = Strap(0, 0.095f).Add(Twist(-0.0125f, 0.007f, 8)).Add(Twist(0.0125f, 0.007f, -8));
    for (const float x : {-0.043f, -0.032f, 0.032f, 0.043f}) {
        // Lifted by 0.002, a cord reaches 0.0078 outwards against the strap's 0.006, so it shows
        // as a low ridge.
        ear.Add(Cord(0.0058f, 20, [&](float t) { return glm::vec2(x * Flare(t), 0.002f); }));
    }
    return ear;
}

Mesh PiercedEar() {
    Mesh ear;
    for (const float side : {-1.0f, 1.0f}) {
        // The two straps cover 0.023 to 0.063 on either side, which leaves the middle of the
        // handle open.
        ear.Add(Strap(side * 0.043f, 0.04f)).Add(Twist(side * 0.062f, 0.0055f, side * 9));
        ear.Add(Cord(0.006f, 20, [&](float) { return glm::vec2(side * 0.024f, 0.002f); }));
        ear.Add(
            Cord(0.004f, 48, [&](float t) { return glm::vec2(side * (0.042f + 0.008f * std::sin(t * 50)), 0.005f); }));
    }
    // The rungs bridge that opening and run 0.003 into each strap, so that no gap shows at their
    // ends.
    for (const float t : {0.14f, 0.32f, 0.5f, 0.68f, 0.86f}) {
        ear.Add(Tube({Arch(t) - glm::vec3(0.026f, 0, 0), Arch(t) + glm::vec3(0.026f, 0, 0)}, {0.007f}, 8));
        ear.Add(Sphere(0.011f, 10).Move(Arch(t)));
    }
    return ear;
}

} // namespace Content

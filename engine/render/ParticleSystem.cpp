/*
 * Simulates particles in world space and turns them into one mesh of camera-facing quads.
 * OnLateFrame drives it: it starts a waiting cycle through Play, then Advance moves the living
 * particles, removes the dead and has Emit add new ones. CurrentMesh rebuilds the quads for the
 * camera that asks, so simulation and drawing share only the particle list and the settings.
 */
#include "engine/render/ParticleSystem.h"

#include "engine/render/Camera.h"
#include "engine/render/Patterns.h"
#include "engine/scene/Time.h"

#include <glm/gtc/constants.hpp>

namespace Engine {

namespace {

// Upper limit on the particles of one system, whatever maxParticles says.
constexpr int kMostParticles = 20000;
constexpr int kPrewarmSteps = 90;
constexpr float kTurn = glm::two_pi<float>();

// Spaces the colors evenly over a life. With three colors, life 0.75 gives place 1.5, halfway from
// the second to the third. At life 1 the index is held at the last pair, so the blend ends exactly
// on the last color without reading past it.
Color ColorAt(std::span<const Color> colors, float life) {
    if (colors.size() < 2) {
        return colors.empty() ? Color() : colors[0];
    }
    const float place = Clamp01(life) * static_cast<float>(colors.size() - 1);
    const std::size_t before = std::min(static_cast<std::size_t>(place), colors.size() - 2);
    return Lerp(colors[before], colors[before + 1], place - static_cast<float>(before));
}

} // namespace

void ParticleSystem::Play() {
    m_Emitting = true;
    m_CycleTime = 0;
    Emit(static_cast<float>(settings.burst));
    // Runs through the longest lifetime in equal steps, so that the system appears already filled:
    // a lifetime of up to 3 seconds takes 90 steps of 1/30 second.
    for (int step = 0; settings.prewarm && settings.loop && step < kPrewarmSteps; ++step) {
        Advance(settings.lifetime.y / kPrewarmSteps);
    }
}

void ParticleSystem::OnEnable() {
    Renderer::OnEnable();
    // Mixing in the instance id gives systems with the same settings different sequences. Unsigned
    // arithmetic wraps, so overflow does no harm.
    m_Random += static_cast<std::uint32_t>(Owner().InstanceId()) * 2654435761U;
    if (settings.playOnEnable) {
        // Whoever made it places it next, so the first particles wait for the end of the frame.
        m_Emitting = true;
        // A negative time marks a cycle that has not begun. OnLateFrame sees it and calls Play,
        // which sets it to 0; a Stop before then cancels the start.
        m_CycleTime = -1;
    }
}

void ParticleSystem::OnDisable() {
    Renderer::OnDisable();
    m_Emitting = false;
    m_Particles.clear();
}

void ParticleSystem::OnLateFrame() {
    if (m_Emitting && m_CycleTime < 0) {
        Play();
    }
    Advance(Time::Delta());
}

// The living move first and new particles come last, so a newborn does not age in the step that
// made it.
void ParticleSystem::Advance(float seconds) {
    const float scale = Scale();
    // Exponential decay makes the slowing independent of how time is cut up: with drag 1, two
    // steps of half a second multiply to the same 0.37 as one step of a second.
    const float slowing = std::exp(-settings.drag * seconds);
    for (Particle& particle : m_Particles) {
        particle.age += seconds;
        Vec3 acceleration = settings.acceleration;
        if (settings.turbulence != 0) {
            // Each axis swings at its own rate, and the random phase keeps particles of the same
            // age from swaying together.
            acceleration += glm::sin(Vec3(2.3F, 1.7F, 2.9F) * (particle.age + particle.phase)) * settings.turbulence;
        }
        particle.velocity = (particle.velocity + acceleration * (scale * seconds)) * slowing;
        particle.position += particle.velocity * seconds;
        particle.angle += particle.spin * seconds;
    }
    // Done before emitting, so that the dead free their places under the limit. The order of the
    // rest is kept.
    std::erase_if(m_Particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });

    if (!m_Emitting) {
        return;
    }
    // Without looping, only what is left of the duration counts: at 0.9 of 1 second, a step of
    // 0.25 emits for 0.1.
    const float emitting = settings.loop ? seconds : std::min(seconds, settings.duration - m_CycleTime);
    m_Owed += std::max(settings.rate * emitting, 0.0F);
    // Whole particles go out and the fraction waits. A rate of 10 with steps of 0.04 seconds
    // builds up 0.4, 0.8, 1.2: one leaves at the third step and 0.2 stays. Particles refused by
    // the limit are written off too, so no backlog forms.
    Emit(std::floor(m_Owed));
    m_Owed -= std::floor(m_Owed);
    m_CycleTime += seconds;
    if (m_CycleTime >= settings.duration) {
        m_CycleTime = 0;
        m_Emitting = settings.loop;
        // A loop opens each new cycle with the burst; a single run has just ended and emits
        // nothing.
        Emit(settings.loop ? static_cast<float>(settings.burst) : 0);
    }
}

// Sends out whole particles only and stops early at the limit. A negative maxParticles counts as
// 0.
void ParticleSystem::Emit(float count) {
    const auto most = static_cast<std::size_t>(std::clamp(settings.maxParticles, 0, kMostParticles));
    const float scale = Scale();
    for (; count >= 1 && m_Particles.size() < most; --count) {
        // Drawing the cosine evenly, not the angle, spreads directions evenly over the cone
        // instead of crowding its axis. A spread of 15 draws from 0.966 to 1, and 180 covers the
        // whole sphere.
        const float rise = Random({std::cos(glm::radians(settings.spread)), 1});
        const float out = std::sqrt(std::max(1 - rise * rise, 0.0F));
        const float heading = Random({0, kTurn});
        const Vec3 direction(out * std::cos(heading), rise, out * std::sin(heading));
        const Vec3 place{Random({-0.5F, 0.5F}), Random({-0.5F, 0.5F}), Random({-0.5F, 0.5F})};
        // Place and velocity are turned into world space once, at birth, so moving the object
        // later leaves these particles alone. The least lifetime keeps age / lifetime from
        // dividing by zero.
        m_Particles.push_back({.position = Owner().ToWorld(place * settings.box),
                               .velocity = Owner().Rotation() * direction * (Random(settings.speed) * scale),
                               .age = 0,
                               .lifetime = std::max(Random(settings.lifetime), 1e-3F),
                               .size = Random(settings.size) * scale,
                               .angle = Random({0, kTurn}),
                               .spin = glm::radians(Random(settings.spin)),
                               .phase = Random({0, 100})});
    }
}

const Mesh* ParticleSystem::CurrentMesh(const Camera* camera) {
    if (m_Particles.empty()) {
        return nullptr;
    }
    const glm::mat3 viewAxes = glm::mat3_cast(camera != nullptr ? camera->Owner().Rotation() : kNoRotation);
    m_Quads.Edit([&](MeshData& quads) {
        quads.positions.clear();
        quads.uvs.clear();
        quads.colors.clear();
        quads.indices.clear();
        for (const Particle& particle : m_Particles) {
            AddQuad(particle, viewAxes, quads);
        }
        quads.subMeshes.assign(1, {0, static_cast<std::uint32_t>(quads.indices.size())});
    });
    return &m_Quads;
}

void ParticleSystem::AddQuad(const Particle& particle, const glm::mat3& viewAxes, MeshData& quads) const {
    const float life = particle.age / particle.lifetime;
    const float size = particle.size * Lerp(1.0F, settings.growth, life);
    // A vector times a matrix uses the transpose, which for a rotation is the inverse: this is the
    // velocity along the camera's right and up axes, with depth dropped.
    const Vec2 streak = particle.velocity * viewAxes * settings.stretch;
    const float streakLength = glm::length(streak);
    const Vec2 heading =
        streakLength > 0 ? streak / streakLength : Vec2(std::cos(particle.angle), std::sin(particle.angle));
    // Only the length along the heading is stretched. Size 0.2, speed 5 across the view and
    // stretch 0.1 give a quad 0.7 long and 0.2 wide. Without a streak, the particle's angle sets
    // the heading.
    const Vec3 along = viewAxes * Vec3(heading, 0) * (size + streakLength);
    const Vec3 across = viewAxes * Vec3(-heading.y, heading.x, 0) * size;
    const Pixel color = ToPixel(ColorAt(settings.colors, life).ToVec4());

    const auto first = static_cast<std::uint32_t>(quads.positions.size());
    for (const Vec2 uv : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)}) {
        quads.positions.push_back(particle.position + along * (uv.x - 0.5F) + across * (uv.y - 0.5F));
        quads.uvs.push_back(uv);
        quads.colors.push_back(color);
    }
    // Two triangles share the diagonal from the first corner to the third.
    quads.indices.insert(quads.indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
}

// The quads are already in world space, so the object's own matrix would move them twice.
const Mat4& ParticleSystem::MeshToWorld() const {
    static const Mat4 kAlreadyThere(1);
    return kAlreadyThere;
}

std::shared_ptr<Material> ParticleSystem::DefaultMaterial(std::size_t) const {
    auto material = std::make_shared<Material>(ShadingModel::Unlit);
    material->blend = settings.additive ? Blend::Additive : Blend::Transparent;
    material->clamp = true;
    material->SetTexture(
        "_MainTex", Patterns::Shared(settings.look == ParticleLook::Puff ? Patterns::Kind::Puff : Patterns::Kind::Dot));
    return material;
}

// One factor for sizes, speeds and accelerations, even if the axes differ: a scale of (2, -2, 5)
// gives 3.
float ParticleSystem::Scale() const {
    const Vec3 scale = glm::abs(Owner().WorldScale());
    return (scale.x + scale.y + scale.z) / 3;
}

// Steps a linear congruential generator, whose low bits are the least random, and so drops eight.
// The 24 left fit a float exactly and give a fraction from 0 to just below 1.
float ParticleSystem::Random(Vec2 range) {
    m_Random = m_Random * 1664525U + 1013904223U;
    return glm::mix(range.x, range.y, static_cast<float>(m_Random >> 8U) / (1U << 24U));
}

void ParticleSystem::DeclareFields(Base::Fields& fields) {
    fields("playOnEnable", settings.playOnEnable);
    fields("loop", settings.loop);
    fields("prewarm", settings.prewarm);
    fields("duration", settings.duration);
    fields("rate", settings.rate);
    fields("burst", settings.burst);
    fields("maxParticles", settings.maxParticles);
    fields("box", settings.box);
    fields("spread", settings.spread);
    fields("lifetime", settings.lifetime);
    fields("speed", settings.speed);
    fields("size", settings.size);
    fields("spin", settings.spin);
    fields("growth", settings.growth);
    fields("acceleration", settings.acceleration);
    fields("drag", settings.drag);
    fields("turbulence", settings.turbulence);
    fields("stretch", settings.stretch);
    fields("colors", settings.colors);
    fields("look", settings.look);
    fields("additive", settings.additive);
    Renderer::DeclareFields(fields);
}

} // namespace Engine

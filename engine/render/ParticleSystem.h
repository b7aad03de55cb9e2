#pragma once

#include "engine/render/Renderer.h"

namespace Engine {

enum class ParticleLook { Dot, Puff };

/// docs/rendering.md explains each. A Vec2 is a range from which every particle draws at random.
struct ParticleSettings {
    bool playOnEnable = true;
    bool loop = true;
    bool prewarm = false;
    float duration = 1;
    float rate = 10;
    int burst = 0;
    int maxParticles = 500;
    Vec3 box{0};
    float spread = 15;
    Vec2 lifetime{1};
    Vec2 speed{1};
    Vec2 size{0.2F};
    Vec2 spin{0};
    float growth = 1;
    Vec3 acceleration{0};
    float drag = 0;
    float turbulence = 0;
    float stretch = 0;
    std::vector<Color> colors{{1, 1, 1, 1}, {1, 1, 1, 0}};
    ParticleLook look = ParticleLook::Dot;
    bool additive = false;
};

/// Sends out small pictures that face the camera, along its object's +y. They move in world space and in game time.
/// Disabling it, or its object, removes them at once.
class ParticleSystem final : public Renderer {
public:
    ParticleSettings settings;

    /// Starts a cycle from its beginning.
    void Play();
    /// Sends out no more; those in the air live on.
    void Stop() { m_Emitting = false; }

    /// It sends out no more and its last particle has died. One that loops never stops by itself.
    [[nodiscard]] bool IsStopped() const { return !m_Emitting && m_Particles.empty(); }
    [[nodiscard]] std::size_t ParticleCount() const { return m_Particles.size(); }

    [[nodiscard]] const Mesh* CurrentMesh(const Camera* camera) override;
    [[nodiscard]] const Mat4& MeshToWorld() const override;
    void DeclareFields(Base::Fields& fields) override;

private:
    struct Particle {
        Vec3 position;
        Vec3 velocity;
        float age;
        float lifetime;
        float size;
        float angle; ///< Radians.
        float spin;
        float phase; ///< Of its swirling.
    };

    void OnEnable() override;
    void OnDisable() override;
    void OnLateFrame() override;
    [[nodiscard]] std::shared_ptr<Material> DefaultMaterial(std::size_t slot) const override;

    void Advance(float seconds);
    void Emit(float count);
    void AddQuad(const Particle& particle, const glm::mat3& viewAxes, MeshData& quads) const;
    [[nodiscard]] float Scale() const;
    [[nodiscard]] float Random(Vec2 range);

    std::vector<Particle> m_Particles; ///< The oldest first.
    bool m_Emitting = false;
    float m_CycleTime = 0;
    float m_Owed = 0; ///< The fraction of a particle that the rate has built up.
    std::uint32_t m_Random = 0;
    Mesh m_Quads;
};

} // namespace Engine

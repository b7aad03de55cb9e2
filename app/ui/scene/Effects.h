#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class AudioSource;
class ClipPlayer;
class Material;
class ParticleSystem;
} // namespace Engine

/// Small behaviours that an author puts on a scene's objects, and that then run by themselves.
namespace GM {

/// Starts the object's default clip at a random point of its first `repeateRate` seconds, each time that it is
/// activated, so that copies of one object do not move in step.
class AniTool final : public Engine::Component {
public:
    float repeateRate = 2;

    void DeclareFields(Base::Fields& fields) override { fields("repeateRate", repeateRate); }

private:
    void OnCreate() override;
    void OnEnable() override;

    Base::Ref<Engine::ClipPlayer> m_Player;
};

/// Destroys a one-shot effect once the particle systems that it began with have all stopped.
class ParticleAutoDestroy final : public Engine::Component {
    void OnCreate() override;
    void OnFrame() override;

    std::vector<Base::Ref<Engine::ParticleSystem>> m_Particles;
};

/// Circles a pivot, and may bob up and down.
class MovingInCircles final : public Engine::Component {
public:
    Base::Ref<Engine::SceneObject> pivot;
    float speed = 40; ///< Degrees a second.
    bool clockwise = false;
    bool oscillate = false;

    void DeclareFields(Base::Fields& fields) override;

private:
    void OnFrame() override;

    float m_Elapsed = 0;
};

/// A rifleman's fire: restarts an effect and a sound, again and again, `Min` to `Max` seconds apart.
class HongJunSheJi final : public Engine::Component {
public:
    Base::Ref<Engine::AudioSource> audioSource;
    Base::Ref<Engine::SceneObject> FX;
    float Min = 0;
    float Max = 0;

    void DeclareFields(Base::Fields& fields) override;

private:
    void OnEnable() override;
    void OnDisable() override { StopAllRoutines(); }
    Engine::Routine Shoot();
};

/// Scrolls the main texture of the object's renderer, as for running water.
class UVAnimation final : public Engine::Component {
public:
    bool pauseTimer = false; ///< True to keep game time, and so to stop with a pause.
    Engine::Vec2 uvDefaultTiling{1};
    Engine::Vec2 uvDefaultOffset{0};
    Engine::Vec2 uvOffsetSpeed{0};
    Engine::Color matDefaultColor;

    void DeclareFields(Base::Fields& fields) override;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

    std::shared_ptr<Engine::Material> m_Material; ///< The renderer's own copy.
};

/// Markers that scenes may carry; they do nothing.
class IOSAlbumCamera final : public Engine::Component {};
class WanderController final : public Engine::Component {};

} // namespace GM

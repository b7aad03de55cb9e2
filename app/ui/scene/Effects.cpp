/*
 * Small components that animate scene objects from the engine's own callbacks, without a manager.
 * They share no state; each reads its settings from its declared fields and works on its owner or
 * on the objects that those fields refer to.
 */
#include "app/ui/scene/Effects.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Time.h"
#include "framework/core/utility/Random.h"

namespace GM {
namespace {

using namespace Engine;

float RandomBetween(float min, float max) {
    return Lerp(min, max, static_cast<float>(ZellFramework::Utility::Random::GetRandomDouble()));
}

} // namespace

void AniTool::OnCreate() {
    m_Player = Owner().Get<ClipPlayer>();
    if (!m_Player) {
        return;
    }
    if (const ClipState* state = m_Player->DefaultState()) {
        // Keeps the random start inside the clip: with a clip of 1.2 seconds, the default of 2
        // becomes 1.2.
        repeateRate = std::clamp(repeateRate, 0.0F, state->Length());
    }
    // OnEnable switches the player on again, but only if it has a default clip; without one it
    // stays off.
    m_Player->SetEnabled(false);
}

void AniTool::OnEnable() {
    if (ClipState* state = m_Player ? m_Player->DefaultState() : nullptr) {
        m_Player->SetEnabled(true);
        state->SetTime(RandomBetween(0, repeateRate));
    }
}

void ParticleAutoDestroy::OnCreate() {
    const auto particles = Owner().FindAllInChildren<ParticleSystem>();
    m_Particles.assign(particles.begin(), particles.end());
}

void ParticleAutoDestroy::OnFrame() {
    // Systems added after OnCreate are not waited for, and a null entry counts as stopped. With no
    // systems at all the condition holds at once, so the object goes in its first frame.
    if (std::ranges::all_of(m_Particles,
                            [](const ParticleSystem* each) { return each == nullptr || each->IsStopped(); })) {
        Destroy(&Owner());
    }
}

void MovingInCircles::DeclareFields(Base::Fields& fields) {
    fields("pivot", pivot);
    fields("speed", speed);
    fields("clockwise", clockwise);
    fields("oscillate", oscillate);
}

void MovingInCircles::OnFrame() {
    m_Elapsed += Time::Delta();
    if (oscillate) {
        // The sine is added to the current height, so it is a step per frame and not an offset
        // from a resting height. At 60 frames a second the first half wave lifts the object by
        // about 1.8 units.
        Owner().SetPosition(Owner().Position() + kUp * std::sin(m_Elapsed) * 0.015F);
    }
    if (pivot) {
        Owner().RotateAround(pivot->Position(), kUp, (clockwise ? speed : -speed) * Time::Delta());
    }
}

void HongJunSheJi::DeclareFields(Base::Fields& fields) {
    fields("audioSource", audioSource);
    fields("FX", FX);
    fields("Min", Min);
    fields("Max", Max);
}

void HongJunSheJi::OnEnable() {
    if (audioSource && audioSource->IsActiveAndEnabled()) {
        StartRoutine(Shoot());
    }
}

// The loop has no end of its own; OnDisable stops it. Switching FX off at the end of a pass is
// followed at once by switching it on in the next, which is what restarts the effect.
Routine HongJunSheJi::Shoot() {
    while (true) {
        FX->SetActive(true);
        audioSource->Play();
        co_await Seconds(RandomBetween(Min, Max));
        FX->SetActive(false);
    }
}

void UVAnimation::DeclareFields(Base::Fields& fields) {
    fields("pauseTimer", pauseTimer);
    fields("uvDefaultTiling", uvDefaultTiling);
    fields("uvDefaultOffset", uvDefaultOffset);
    fields("uvOffsetSpeed", uvOffsetSpeed);
    fields("matDefaultColor", matDefaultColor);
}

void UVAnimation::OnCreate() {
    auto* renderer = Owner().Get<Renderer>();
    if (renderer == nullptr) {
        SetEnabled(false);
        return;
    }
    m_Material = renderer->OwnMaterial();
    m_Material->SetColor("_TintColor", matDefaultColor);
}

void UVAnimation::OnStart() {
    if (m_Material) {
        m_Material->SetTextureOffset(uvDefaultOffset);
        m_Material->SetTextureScale(uvDefaultTiling);
    }
}

void UVAnimation::OnFrame() {
    if (!m_Material || uvOffsetSpeed == Vec2(0)) {
        return;
    }
    // Takes one whole unit off once the offset passes 1 either way: 1.02 becomes 0.02 and -1.02
    // becomes -0.02. A repeating texture looks the same after a whole unit, and the number stays
    // small enough to keep its precision.
    const auto wrap = [](float value) { return std::abs(value) > 1 ? value - glm::sign(value) : value; };
    const Vec2 offset = m_Material->TextureOffset() + uvOffsetSpeed * (pauseTimer ? Time::Delta() : Time::RealDelta());
    m_Material->SetTextureOffset({wrap(offset.x), wrap(offset.y)});
}

} // namespace GM

/*
 * Passes plain properties straight to one audio source and adds fades, a turned priority scale and
 * the following of an entity. Stop and Pause share one path, FadeOutThen, and differ only in the
 * source method they give it to run at the end. The source is found or added in OnCreate, and the
 * methods here use it without a check, so none of them may be called earlier.
 */
#pragma once

#include "engine/audio/AudioSource.h"
#include "framework/presentation/host/sound/SoundHelpers.h"

namespace ZellStage::Runtime {

class EntityLogic;

/// One audio source, with fades. Playing, stopping, pausing and resuming each end the fade that is under way.
class DefaultSoundAgentHelper final : public BaseSoundAgentHelper {
public:
    [[nodiscard]] bool IsPlaying() const override { return m_AudioSource->IsPlaying(); }
    // Zero without a clip, as after Reset.
    [[nodiscard]] float Length() const override { return m_AudioSource->Clip() ? m_AudioSource->Clip()->Length() : 0; }
    [[nodiscard]] float Time() const override { return m_AudioSource->Time(); }
    void SetTime(float seconds) override { m_AudioSource->SetTime(seconds); }
    [[nodiscard]] bool Mute() const override { return m_AudioSource->Mute(); }
    void SetMute(bool mute) override { m_AudioSource->SetMute(mute); }
    [[nodiscard]] bool Loop() const override { return m_AudioSource->Loop(); }
    void SetLoop(bool loop) override { m_AudioSource->SetLoop(loop); }
    // Undoes the turn that SetPriority makes. A value beyond the range comes back clamped, so 200
    // reads as 128.
    [[nodiscard]] int Priority() const override { return kMiddlePriority - m_AudioSource->Priority(); }
    void SetPriority(int priority) override;
    // The level at this moment, so during a fade it lies between the two ends.
    [[nodiscard]] float Volume() const override { return m_AudioSource->Volume(); }
    void SetVolume(float volume) override;
    [[nodiscard]] float Pitch() const override { return m_AudioSource->Pitch(); }
    void SetPitch(float pitch) override { m_AudioSource->SetPitch(pitch); }
    [[nodiscard]] float PanStereo() const override { return m_AudioSource->Pan(); }
    void SetPanStereo(float pan) override { m_AudioSource->SetPan(pan); }
    [[nodiscard]] float SpatialBlend() const override { return m_AudioSource->SpatialBlend(); }
    void SetSpatialBlend(float blend) override { m_AudioSource->SetSpatialBlend(blend); }
    [[nodiscard]] float MaxDistance() const override { return m_AudioSource->MaxDistance(); }
    void SetMaxDistance(float distance) override { m_AudioSource->SetMaxDistance(distance); }
    [[nodiscard]] float DopplerLevel() const override { return m_AudioSource->DopplerLevel(); }
    void SetDopplerLevel(float level) override { m_AudioSource->SetDopplerLevel(level); }
    [[nodiscard]] Engine::AudioMixerGroup* AudioMixerGroup() const override { return m_AudioSource->OutputGroup(); }
    void SetAudioMixerGroup(Engine::AudioMixerGroup* group) override { m_AudioSource->SetOutputGroup(group); }

    void Play(float fadeInSeconds) override;
    void Stop(float fadeOutSeconds) override { FadeOutThen(fadeOutSeconds, &Engine::AudioSource::Stop); }
    void Pause(float fadeOutSeconds) override { FadeOutThen(fadeOutSeconds, &Engine::AudioSource::Pause); }
    void Resume(float fadeInSeconds) override;
    void Reset() override;
    bool SetSoundAsset(const Base::UserData& soundAsset) override;
    void SetBindingEntity(Entity* bindingEntity) override;
    void SetWorldPosition(Engine::Vec3 worldPosition) override { Owner().SetPosition(worldPosition); }

protected:
    void OnCreate() override;
    void OnFrame() override;

private:
    /// The engine counts the other way, from 0, the most important, to twice this.
    static constexpr int kMiddlePriority = 128;
    using Ending = void (Engine::AudioSource::*)();

    void FollowEntity();
    // Runs the ending after a fade to 0, or at once when seconds is not positive or the object is
    // inactive.
    void FadeOutThen(float seconds, Ending ending);
    // Starts from the volume the source has when the routine first runs. The ending is a source
    // method called once the target is set, or null for a fade in, which leaves the source
    // playing.
    Engine::Routine FadeTo(float volume, float seconds, Ending ending = nullptr);

    Base::Ref<Engine::AudioSource> m_AudioSource;
    /// Holds an empty handle when the entity has gone.
    std::optional<Base::Ref<EntityLogic>> m_BindingEntityLogic;
    /// The volume that was last set, which fades leave alone.
    std::optional<float> m_VolumeWhenPause;
};

} // namespace ZellStage::Runtime

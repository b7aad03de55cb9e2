#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/scene/Component.h"

#include <optional>

namespace Engine {

class AudioVoice;
struct VoiceSettings;

/// How a spatial source fades with distance.
enum class AudioRolloff {
    /// Half as loud at twice the distance, from 1 unit out to the maximum distance.
    Inverse,
    /// Eases down to silence at the maximum distance.
    Custom,
};

/// Plays one clip at a time, in real time whatever the game's speed. Without a sound card nothing is heard, but the
/// clip still takes its time and ends. Disabling the source or its object stops it.
///
/// Fields: clip, playOnEnable, loop, mute, volume, pitch, pan, priority, spatialBlend, maxDistance, dopplerLevel,
/// rolloff.
class AudioSource final : public Component {
public:
    AudioSource();
    ~AudioSource() override;

    [[nodiscard]] const std::shared_ptr<AudioClip>& Clip() const { return m_Clip; }
    /// Another clip, or none, stops the source.
    void SetClip(std::shared_ptr<AudioClip> clip);

    /// From Time(); a source that is playing starts again, unless its time was set in this frame. Does nothing without
    /// a clip or when the source is not active and enabled.
    void Play();
    /// Also rewinds.
    void Stop();
    void Pause();
    /// Only a paused source goes on; one that has ended stays so.
    void UnPause();
    /// True from the call of Play until the clip ends or is paused or stopped.
    [[nodiscard]] bool IsPlaying() const { return m_State == State::Playing; }
    [[nodiscard]] bool IsPaused() const { return m_State == State::Paused; }

    /// Seconds into the clip; 0 again once it has ended. A time set while stopped, even with no clip, holds for the
    /// next Play.
    [[nodiscard]] float Time() const { return static_cast<float>(m_Time); }
    void SetTime(float seconds);

    /// Whether it plays whenever it becomes active with a clip. On by default.
    [[nodiscard]] bool PlayOnEnable() const { return m_PlayOnEnable; }
    void SetPlayOnEnable(bool play) { m_PlayOnEnable = play; }
    [[nodiscard]] bool Loop() const { return m_Loop; }
    void SetLoop(bool loop);
    [[nodiscard]] bool Mute() const { return m_Mute; }
    void SetMute(bool mute) { m_Mute = mute; }

    /// 0 to 1.
    [[nodiscard]] float Volume() const { return m_Volume; }
    void SetVolume(float volume) { m_Volume = Clamp01(volume); }
    /// The speed, and so the pitch: 1 as recorded, at most 3.
    [[nodiscard]] float Pitch() const { return m_Pitch; }
    void SetPitch(float pitch);
    /// -1 is left, 1 right.
    [[nodiscard]] float Pan() const { return m_Pan; }
    void SetPan(float pan);
    /// 0, the most important, to 256. When too many play at once, the least important go on unheard.
    [[nodiscard]] int Priority() const { return m_Priority; }
    void SetPriority(int priority);

    /// 0 sounds the same everywhere; 1 comes from where the object is.
    [[nodiscard]] float SpatialBlend() const { return m_SpatialBlend; }
    void SetSpatialBlend(float blend) { m_SpatialBlend = Clamp01(blend); }
    [[nodiscard]] float MaxDistance() const { return m_MaxDistance; }
    void SetMaxDistance(float distance) { m_MaxDistance = distance; }
    [[nodiscard]] AudioRolloff Rolloff() const { return m_Rolloff; }
    void SetRolloff(AudioRolloff rolloff) { m_Rolloff = rolloff; }
    /// How much coming closer raises a spatial source's pitch: 1 as in air, a unit being a metre.
    [[nodiscard]] float DopplerLevel() const { return m_DopplerLevel; }
    void SetDopplerLevel(float level) { m_DopplerLevel = level; }

    /// Null plays straight to the output.
    [[nodiscard]] AudioMixerGroup* OutputGroup() const { return m_OutputGroup; }
    void SetOutputGroup(AudioMixerGroup* group) { m_OutputGroup = group; }

    void DeclareFields(Base::Fields& fields) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Audio;

    enum class State { Stopped, Playing, Paused };

    /// Before the frame's sound is mixed: `ears` takes world space into the listener's.
    void Sound(const Mat4& ears, float seconds, bool heard);
    /// After it.
    void Advance(float seconds);
    [[nodiscard]] VoiceSettings SettingsFor(const Mat4& ears, float seconds);

    std::shared_ptr<AudioClip> m_Clip;
    Base::Ref<AudioMixerGroup> m_OutputGroup;
    bool m_PlayOnEnable = true;
    bool m_Loop = false;
    bool m_Mute = false;
    float m_Volume = 1;
    float m_Pitch = 1;
    float m_Pan = 0;
    int m_Priority = 128;
    float m_SpatialBlend = 0;
    float m_MaxDistance = 500;
    float m_DopplerLevel = 1;
    AudioRolloff m_Rolloff = AudioRolloff::Inverse;

    State m_State = State::Stopped;
    double m_Time = 0;
    bool m_TimeWasSet = false;
    std::optional<float> m_LastDistance;
    /// Only while it is being heard. Dropping it is how anything but the settings is changed.
    std::unique_ptr<AudioVoice> m_Voice;
};

} // namespace Engine

#pragma once

#include "framework/presentation/sound/ISoundHelper.h"
#include "framework/presentation/sound/PlaySoundParams.h"

#include <string>

namespace ZellFramework {

/// A fixed set of agents that share a volume and a mute switch.
class ISoundGroup {
public:
    virtual ~ISoundGroup() = default;

    [[nodiscard]] virtual const std::string& Name() const = 0;
    [[nodiscard]] virtual int SoundAgentCount() const = 0;
    [[nodiscard]] virtual ISoundGroupHelper* Helper() const = 0;

    /// Unless this is set, a sound that finds no free agent may replace the oldest one of its own priority.
    [[nodiscard]] virtual bool AvoidBeingReplacedBySamePriority() const = 0;
    virtual void SetAvoidBeingReplacedBySamePriority(bool avoid) = 0;
    [[nodiscard]] virtual bool Mute() const = 0;
    virtual void SetMute(bool mute) = 0;
    [[nodiscard]] virtual float Volume() const = 0;
    virtual void SetVolume(float volume) = 0;

    /// Those that are playing; a paused one stays paused.
    virtual void StopAllLoadedSounds(float fadeOutSeconds = 0) = 0;
};

/// Plays one sound at a time. It may have moved on to another sound: compare SerialId.
class ISoundAgent {
public:
    virtual ~ISoundAgent() = default;

    [[nodiscard]] virtual ISoundGroup* SoundGroup() const = 0;
    [[nodiscard]] virtual int SerialId() const = 0;
    [[nodiscard]] virtual ISoundAgentHelper& Helper() const = 0;

    [[nodiscard]] bool IsPlaying() const { return Helper().IsPlaying(); }
    [[nodiscard]] float Length() const { return Helper().Length(); }
    [[nodiscard]] float Time() const { return Helper().Time(); }
    void SetTime(float seconds) { Helper().SetTime(seconds); }
    [[nodiscard]] bool Loop() const { return Helper().Loop(); }
    void SetLoop(bool loop) { Helper().SetLoop(loop); }
    [[nodiscard]] int Priority() const { return Helper().Priority(); }
    void SetPriority(int priority) { Helper().SetPriority(priority); }
    [[nodiscard]] float Pitch() const { return Helper().Pitch(); }
    void SetPitch(float pitch) { Helper().SetPitch(pitch); }
    [[nodiscard]] float PanStereo() const { return Helper().PanStereo(); }
    void SetPanStereo(float pan) { Helper().SetPanStereo(pan); }
    [[nodiscard]] float SpatialBlend() const { return Helper().SpatialBlend(); }
    void SetSpatialBlend(float blend) { Helper().SetSpatialBlend(blend); }
    [[nodiscard]] float MaxDistance() const { return Helper().MaxDistance(); }
    void SetMaxDistance(float distance) { Helper().SetMaxDistance(distance); }
    [[nodiscard]] float DopplerLevel() const { return Helper().DopplerLevel(); }
    void SetDopplerLevel(float level) { Helper().SetDopplerLevel(level); }

    /// The group's and the agent's own, combined.
    [[nodiscard]] bool Mute() const { return Helper().Mute(); }
    [[nodiscard]] float Volume() const { return Helper().Volume(); }
    [[nodiscard]] virtual bool MuteInSoundGroup() const = 0;
    virtual void SetMuteInSoundGroup(bool mute) = 0;
    [[nodiscard]] virtual float VolumeInSoundGroup() const = 0;
    virtual void SetVolumeInSoundGroup(float volume) = 0;

    void Play(float fadeInSeconds = 0) { Helper().Play(fadeInSeconds); }
    void Stop(float fadeOutSeconds = 0) { Helper().Stop(fadeOutSeconds); }
    void Pause(float fadeOutSeconds = 0) { Helper().Pause(fadeOutSeconds); }
    void Resume(float fadeInSeconds = 0) { Helper().Resume(fadeInSeconds); }
    /// Gives its asset back and returns to the defaults.
    virtual void Reset() = 0;
};

} // namespace ZellFramework

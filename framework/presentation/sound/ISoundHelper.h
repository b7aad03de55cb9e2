#pragma once

#include "base/Signal.h"
#include "base/UserData.h"

namespace ZellFramework {

class ISoundHelper {
public:
    virtual ~ISoundHelper() = default;
    virtual void ReleaseSoundAsset(const Base::UserData& soundAsset) = 0;
};

class ISoundGroupHelper {
public:
    virtual ~ISoundGroupHelper() = default;
};

/// The audible side of one agent. PlaySoundParams explains the properties; fades are in game seconds.
class ISoundAgentHelper {
public:
    virtual ~ISoundAgentHelper() = default;

    /// False while paused.
    [[nodiscard]] virtual bool IsPlaying() const = 0;
    /// Seconds; 0 without a sound.
    [[nodiscard]] virtual float Length() const = 0;

    [[nodiscard]] virtual float Time() const = 0;
    virtual void SetTime(float seconds) = 0;
    [[nodiscard]] virtual bool Mute() const = 0;
    virtual void SetMute(bool mute) = 0;
    [[nodiscard]] virtual bool Loop() const = 0;
    virtual void SetLoop(bool loop) = 0;
    [[nodiscard]] virtual int Priority() const = 0;
    virtual void SetPriority(int priority) = 0;
    [[nodiscard]] virtual float Volume() const = 0;
    virtual void SetVolume(float volume) = 0;
    [[nodiscard]] virtual float Pitch() const = 0;
    virtual void SetPitch(float pitch) = 0;
    [[nodiscard]] virtual float PanStereo() const = 0;
    virtual void SetPanStereo(float pan) = 0;
    [[nodiscard]] virtual float SpatialBlend() const = 0;
    virtual void SetSpatialBlend(float blend) = 0;
    [[nodiscard]] virtual float MaxDistance() const = 0;
    virtual void SetMaxDistance(float distance) = 0;
    [[nodiscard]] virtual float DopplerLevel() const = 0;
    virtual void SetDopplerLevel(float level) = 0;

    virtual void Play(float fadeInSeconds) = 0;
    virtual void Stop(float fadeOutSeconds) = 0;
    virtual void Pause(float fadeOutSeconds) = 0;
    virtual void Resume(float fadeInSeconds) = 0;
    /// Drops the sound.
    virtual void Reset() = 0;
    /// False for an asset that is no sound.
    virtual bool SetSoundAsset(const Base::UserData& soundAsset) = 0;

    /// Asks the agent to reset itself, as when what the sound follows has gone.
    Base::Signal<> ResetSoundAgent;
};

} // namespace ZellFramework

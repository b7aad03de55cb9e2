#pragma once

#include "framework/core/ZellConst.h"

#include <cstdint>

namespace ZellFramework {

/// How one sound is to play. A plain value, which a request copies: `{.Loop = true, .FadeInSeconds = 2}`.
struct PlaySoundParams {
    float Time = ZellConst::Sound::DefaultTime; ///< Where in the sound to start, in seconds.
    bool MuteInSoundGroup = ZellConst::Sound::DefaultMute;
    bool Loop = ZellConst::Sound::DefaultLoop;
    int Priority = ZellConst::Sound::DefaultPriority; ///< A higher one takes the agent of a lower one.
    float VolumeInSoundGroup = ZellConst::Sound::DefaultVolume;
    float FadeInSeconds = ZellConst::Sound::DefaultFadeInSeconds;
    float Pitch = ZellConst::Sound::DefaultPitch;
    float PanStereo = ZellConst::Sound::DefaultPanStereo;       ///< -1 is left, 1 right.
    float SpatialBlend = ZellConst::Sound::DefaultSpatialBlend; ///< 0 is flat, 1 comes from where the sound is.
    float MaxDistance = ZellConst::Sound::DefaultMaxDistance;
    float DopplerLevel = ZellConst::Sound::DefaultDopplerLevel;
};

enum class PlaySoundErrorCode : std::uint8_t {
    Unknown,
    SoundGroupNotExist,
    SoundGroupHasNoAgent,
    LoadAssetFailure,
    IgnoredDueToLowPriority,
    SetSoundAssetFailure,
};

} // namespace ZellFramework

#pragma once

#include "base/UserData.h"
#include "framework/presentation/sound/PlaySoundParams.h"

#include <optional>
#include <string>

namespace ZellFramework {
class ISoundGroup;
}
namespace ZellStage::Runtime {
class BaseSoundAgentHelper;
class EntityLogic;
} // namespace ZellStage::Runtime

/// Plays sounds by their id in the tables, through GameFacade::Sound(), and remembers the one current music.
/// What plays by id returns the sound's serial id; a missing row is a warning and gives none.
namespace GM::SoundExtension {

inline constexpr float DefaultFadeVolumeDuration = 2;

/// With an entity, the sound follows it.
std::optional<int> PlaySound(int soundId, ZellStage::Runtime::EntityLogic* bindingEntity = nullptr,
                             const Base::UserData& userData = {});
std::optional<int> PlayUISound(int uiSoundId, const Base::UserData& userData = {});

/// Both fade the current music out first, whether or not the new one plays.
std::optional<int> PlayBGM(int musicId, const Base::UserData& userData = {});
/// For a sound that is loaded already. On failure `errorMsg` is the name of the error code.
bool PlayBGM(const Base::UserData& soundAsset, std::string& errorMsg);

/// Harmless with no music, and while the app shuts down.
void StopBGM(float fadeVolumeDuration = DefaultFadeVolumeDuration);
/// Music that is still loading is not affected.
void PauseBGM();
void ResumeBGM();

/// An unknown group is a warning; it counts as muted, and its volume as 0.
[[nodiscard]] bool IsMuted(std::string_view soundGroupName);
void Mute(std::string_view soundGroupName, bool mute);
[[nodiscard]] float GetVolume(std::string_view soundGroupName);
void SetVolume(std::string_view soundGroupName, float volume);

/// Plays a loaded sound on a free agent of the group, or else on one that plays something no more important, without
/// the sound manager knowing. Null, with the reason in `errorCode`, if it cannot.
ZellStage::Runtime::BaseSoundAgentHelper* PlaySoundByCacheAsset(ZellFramework::ISoundGroup& soundGroup,
                                                                const Base::UserData& soundAsset,
                                                                const ZellFramework::PlaySoundParams& params,
                                                                ZellFramework::PlaySoundErrorCode& errorCode);

} // namespace GM::SoundExtension

/*
 * Plays sounds, interface sounds and background music, and controls sound groups by name. Ids are
 * looked up in data tables and played through the sound component, whereas an already loaded music
 * asset goes straight to an agent of the "BGM" group. Both ways of playing music record what they
 * started in one shared state, which StopBGM, PauseBGM and ResumeBGM act on. Both call StopBGM
 * first, so at most one piece is tracked at a time.
 */
#include "app/shell/services/SoundExtension.h"

#include "app/shell/services/GMConstant.h"
#include "app/shell/services/GMUtility.h"
#include "app/shell/services/tables/DataTableExtension.h"
#include "framework/presentation/host/entity/EntityLogic.h"
#include "framework/presentation/host/sound/SoundComp.h"

namespace GM::SoundExtension {
namespace {

using namespace ZellStage::Runtime;
using DataTableExtension::FindRow;
using ZellFramework::ISoundGroup;
using ZellFramework::PlaySoundErrorCode;

// Both ways of starting music use this value, so ChooseAgent weighs it against the priorities of
// agents that are busy.
constexpr int kMusicPriority = 64;

// Either sounds with serialId, or agent, is set, depending on which PlayBGM ran; neither is set
// when nothing is tracked.
struct CurrentMusic {
    /// A serial id means nothing to the component of a later start.
    Base::Ref<SoundComp> sounds;
    // Has a meaning only while sounds is set; the 0 is no marker for "none".
    int serialId = 0;
    Base::Ref<BaseSoundAgentHelper> agent;
};
CurrentMusic music;

// Logs an empty or unknown name under the caller's name and returns null, so callers need only
// choose their fallback.
ISoundGroup* FindGroup(std::string_view caller, std::string_view name) {
    if (name.empty()) {
        ZellDebug::LogWarning("{0}:参数音频组名为null", caller);
        return nullptr;
    }
    ISoundGroup* group = GameFacade::Sound()->GetSoundGroup(name);
    if (group == nullptr) {
        ZellDebug::LogWarning("{0}:音频组 '{1}' 不存在", caller, name);
    }
    return group;
}

// Returns the first idle agent, or else a busy one that may be interrupted. For a request of 64
// with busy agents at 30 and 20, the one at 20 is taken; with 80 and 70 the result is null. An
// agent of equal priority qualifies only if the group permits that.
BaseSoundAgentHelper* ChooseAgent(const ISoundGroup& group, int priority) {
    // The cast is to a reference, so a group helper of another class throws std::bad_cast instead
    // of giving null.
    Engine::SceneObject& root = dynamic_cast<BaseSoundGroupHelper&>(*group.Helper()).Owner();
    BaseSoundAgentHelper* candidate = nullptr;
    for (BaseSoundAgentHelper* agent : root.FindAllInChildren<BaseSoundAgentHelper>()) {
        if (!agent->IsPlaying()) {
            ZellDebug::Log("使用空闲播放器播放BGM");
            return agent;
        }
        const bool isLeast = agent->Priority() < (candidate != nullptr ? candidate->Priority() : priority);
        if (isLeast || (agent->Priority() == priority && !group.AvoidBeingReplacedBySamePriority())) {
            candidate = agent;
        }
    }
    return candidate;
}

} // namespace

std::optional<int> PlaySound(int soundId, EntityLogic* bindingEntity, const Base::UserData& userData) {
    const auto* row = FindRow<DRSound>(soundId);
    if (row == nullptr) {
        ZellDebug::LogWarning("PlayUISound:无法加载普通音效数据表 '{0}'", soundId);
        return std::nullopt;
    }
    // Looping, priority, volume and spatial blend all come from the table row; members not named
    // here keep their defaults.
    const PlaySoundParams params{.Loop = row->Loop,
                                 .Priority = row->Priority,
                                 .VolumeInSoundGroup = row->Volume,
                                 .SpatialBlend = row->SpatialBlend};
    return GameFacade::Sound()->PlaySound(GMUtility::Asset::GetSoundAsset(row->AssetName), "Sound",
                                          GMConstant::AssetPriority::SoundAsset, params,
                                          bindingEntity != nullptr ? bindingEntity->GetEntity() : nullptr, userData);
}

std::optional<int> PlayUISound(int uiSoundId, const Base::UserData& userData) {
    const auto* row = FindRow<DRUISound>(uiSoundId);
    if (row == nullptr) {
        ZellDebug::LogWarning("PlayUISound:无法加载UI音效数据表 '{0}'", uiSoundId);
        return std::nullopt;
    }
    // Interface sounds never loop and are not placed in space, so these two values are fixed here.
    const PlaySoundParams params{
        .Loop = false, .Priority = row->Priority, .VolumeInSoundGroup = row->Volume, .SpatialBlend = 0};
    return GameFacade::Sound()->PlaySound(GMUtility::Asset::GetUISoundAsset(row->AssetName), "UISound",
                                          GMConstant::AssetPriority::UISoundAsset, params, userData);
}

std::optional<int> PlayBGM(int musicId, const Base::UserData& userData) {
    // Comes before the lookup, so an unknown id still ends the music that was playing.
    StopBGM();
    const auto* row = FindRow<DRBGM>(musicId);
    if (row == nullptr) {
        ZellDebug::LogWarning("无法从BGM数据表中获取BGMID '{0}' 的行数据", musicId);
        return std::nullopt;
    }
    const PlaySoundParams params{.Loop = true,
                                 .Priority = kMusicPriority,
                                 .VolumeInSoundGroup = row->Volume,
                                 .FadeInSeconds = row->FadeInSeconds,
                                 .SpatialBlend = 0};
    // The component is stored with the id because the later calls need both: the id is valid only
    // for the component that issued it.
    music.sounds = GameFacade::Sound();
    music.serialId = music.sounds->PlaySound(GMUtility::Asset::GetBGMAsset(row->AssetName), "BGM",
                                             GMConstant::AssetPriority::BGMAsset, params, userData);
    return music.serialId;
}

// For an asset that is already loaded. It bypasses the sound component, so there is no serial id
// and the agent itself is remembered. Returns whether playback began; errorMsg names the error, or
// is emptied on success.
bool PlayBGM(const Base::UserData& soundAsset, std::string& errorMsg) {
    StopBGM();
    const PlaySoundParams params{.Loop = true,
                                 .Priority = kMusicPriority,
                                 .VolumeInSoundGroup = 1,
                                 .FadeInSeconds = DefaultFadeVolumeDuration,
                                 .SpatialBlend = 0};
    // Stands as the reason if FindGroup returns null, since PlaySoundByCacheAsset then never runs
    // to set another.
    auto errorCode = PlaySoundErrorCode::SoundGroupNotExist;
    if (ISoundGroup* group = FindGroup("PlayBGM", "BGM")) {
        music.agent = PlaySoundByCacheAsset(*group, soundAsset, params, errorCode);
    }
    errorMsg = music.agent ? "" : Base::EnumName(errorCode);
    return music.agent != nullptr;
}

void StopBGM(float fadeVolumeDuration) {
    // Clears the shared state before anything is stopped, so a second call finds nothing to do and
    // a new piece can be recorded while the old one fades out.
    const CurrentMusic stopped = std::exchange(music, {});
    if (stopped.sounds) {
        stopped.sounds->StopSound(stopped.serialId, fadeVolumeDuration);
    }
    if (stopped.agent) {
        stopped.agent->Stop(fadeVolumeDuration);
    }
}

void PauseBGM() {
    // The sound may be gone although its id is still recorded, so the component is asked first.
    if (music.sounds && music.sounds->HasSound(music.serialId)) {
        music.sounds->PauseSound(music.serialId, DefaultFadeVolumeDuration);
    }
    if (music.agent) {
        music.agent->Pause(DefaultFadeVolumeDuration);
    }
}

void ResumeBGM() {
    if (music.sounds && music.sounds->HasSound(music.serialId)) {
        music.sounds->ResumeSound(music.serialId, DefaultFadeVolumeDuration);
    }
    if (music.agent) {
        music.agent->Resume(DefaultFadeVolumeDuration);
    }
}

bool IsMuted(std::string_view soundGroupName) {
    const ISoundGroup* group = FindGroup("IsMuted", soundGroupName);
    // A group that cannot be found counts as muted, in line with GetVolume, which reports 0 for
    // it.
    return group == nullptr || group->Mute();
}

void Mute(std::string_view soundGroupName, bool mute) {
    if (ISoundGroup* group = FindGroup("Mute", soundGroupName)) {
        group->SetMute(mute);
    }
}

float GetVolume(std::string_view soundGroupName) {
    const ISoundGroup* group = FindGroup("GetVolume", soundGroupName);
    return group != nullptr ? group->Volume() : 0;
}

void SetVolume(std::string_view soundGroupName, float volume) {
    if (ISoundGroup* group = FindGroup("SetVolume", soundGroupName)) {
        group->SetVolume(volume);
    }
}

// Does for a loaded asset what the component does for a named one: picks an agent, gives it the
// asset, applies the settings and starts it. Null means that nothing was started, with the reason
// in errorCode.
BaseSoundAgentHelper* PlaySoundByCacheAsset(ISoundGroup& soundGroup, const Base::UserData& soundAsset,
                                            const PlaySoundParams& params, PlaySoundErrorCode& errorCode) {
    BaseSoundAgentHelper* agent = ChooseAgent(soundGroup, params.Priority);
    if (agent == nullptr) {
        errorCode = PlaySoundErrorCode::IgnoredDueToLowPriority;
        return nullptr;
    }
    // From here on the chosen agent has lost its earlier settings, even if the new asset is then
    // refused.
    agent->Reset();
    if (!agent->SetSoundAsset(soundAsset)) {
        errorCode = PlaySoundErrorCode::SetSoundAssetFailure;
        return nullptr;
    }
    // Success leaves Unknown in errorCode, so callers must go by the returned pointer.
    errorCode = PlaySoundErrorCode::Unknown;
    agent->SetTime(params.Time);
    // Either the group or the request can mute the sound.
    agent->SetMute(soundGroup.Mute() || params.MuteInSoundGroup);
    agent->SetLoop(params.Loop);
    agent->SetPriority(params.Priority);
    // The two volumes multiply: a group at 0.5 and a sound at 0.8 give 0.4.
    agent->SetVolume(soundGroup.Volume() * params.VolumeInSoundGroup);
    agent->SetPitch(params.Pitch);
    agent->SetPanStereo(params.PanStereo);
    agent->SetSpatialBlend(params.SpatialBlend);
    agent->SetMaxDistance(params.MaxDistance);
    agent->SetDopplerLevel(params.DopplerLevel);
    ZellDebug::Log("{0} 开始播放BGM", agent->Owner().Name());
    // Comes last, so that the sound starts with every setting in place.
    agent->Play(params.FadeInSeconds);
    return agent;
}

} // namespace GM::SoundExtension

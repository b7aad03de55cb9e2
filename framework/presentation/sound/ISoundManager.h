#pragma once

#include "framework/presentation/sound/ISoundGroup.h"

#include <vector>

namespace ZellFramework {

class IResourceAccess;

/// Raised inside the call that causes them. A failure that nobody listens to is thrown.
struct SoundEvents {
    struct Success {
        int SerialId = 0;
        std::string SoundAssetName;
        Base::Ref<ISoundAgent> SoundAgent;
        float Duration = 0; ///< Of the load.
        Base::UserData UserData;
    };

    /// What the other events of a request have in common.
    struct Request {
        int SerialId = 0;
        std::string SoundAssetName;
        std::string SoundGroupName;
        ZellFramework::PlaySoundParams PlaySoundParams;
        Base::UserData UserData;
    };
    struct Failure : Request {
        PlaySoundErrorCode ErrorCode = PlaySoundErrorCode::Unknown;
        std::string ErrorMessage;
    };
    struct Progressed : Request {
        float Progress = 0;
    };
    struct DependencyAsset : Request {
        std::string DependencyAssetName;
        int LoadedCount = 0;
        int TotalCount = 0;
    };

    Base::Signal<const Success&> PlaySoundSuccess;
    Base::Signal<const Failure&> PlaySoundFailure;
    Base::Signal<const Progressed&> PlaySoundUpdate;
    Base::Signal<const DependencyAsset&> PlaySoundDependencyAsset;
};

/// Loads sounds and plays each on an agent of a group: a free one (a paused one counts as free), or else one that plays
/// something less important. Main thread only.
class ISoundManager : public SoundEvents {
public:
    virtual ~ISoundManager() = default;

    virtual void SetResourceManager(IResourceAccess* resourceManager) = 0;
    virtual void SetSoundHelper(ISoundHelper* soundHelper) = 0;

    /// False when there is a group of that name already.
    virtual bool AddSoundGroup(const std::string& name, bool avoidBeingReplacedBySamePriority, bool mute, float volume,
                               ISoundGroupHelper* helper) = 0;
    /// Gives the group one more agent.
    virtual void AddSoundAgentHelper(std::string_view soundGroupName, ISoundAgentHelper* soundAgentHelper) = 0;
    [[nodiscard]] int SoundGroupCount() const { return static_cast<int>(GetAllSoundGroups().size()); }
    [[nodiscard]] bool HasSoundGroup(std::string_view name) const { return GetSoundGroup(name) != nullptr; }
    /// Null for an unknown name.
    [[nodiscard]] virtual ISoundGroup* GetSoundGroup(std::string_view name) const = 0;
    [[nodiscard]] virtual std::vector<ISoundGroup*> GetAllSoundGroups() const = 0;

    [[nodiscard]] virtual std::vector<int> GetAllLoadingSoundSerialIds() const = 0;
    [[nodiscard]] virtual bool IsLoadingSound(int serialId) const = 0;

    /// Returns the serial id, from 1. Empty names throw; other failures are events. `priority` is that of the load.
    virtual int PlaySound(const std::string& soundAssetName, const std::string& soundGroupName, int priority,
                          const PlaySoundParams& playSoundParams, const Base::UserData& userData) = 0;

    /// Also cancels one that is loading, without an event. False for an id that no agent has.
    virtual bool StopSound(int serialId, float fadeOutSeconds) = 0;
    virtual void StopAllLoadedSounds(float fadeOutSeconds) = 0;
    virtual void StopAllLoadingSounds() = 0;

    /// Whether an agent has that id. Pausing or resuming another throws: one that is loading, failed or was replaced.
    [[nodiscard]] virtual bool HasSound(int serialId) const = 0;
    virtual void PauseSound(int serialId, float fadeOutSeconds) = 0;
    virtual void ResumeSound(int serialId, float fadeInSeconds) = 0;
};

} // namespace ZellFramework

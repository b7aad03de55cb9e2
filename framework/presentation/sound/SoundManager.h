/*
 * Joins a loading manager with named sound groups. The base class tracks the requests that are
 * still loading; a sound that has loaded is known only to the agent that took it. Queries split
 * the same way: those about loading go to the base class, and HasSound searches the groups. The
 * sound helper has to be set before agents are added or sounds are played.
 */
#pragma once

#include "framework/presentation/common/GroupTable.h"
#include "framework/presentation/common/LoadingManager.h"
#include "framework/presentation/sound/ISoundManager.h"
#include "framework/presentation/sound/SoundGroup.h"

namespace ZellFramework {

// What the callbacks need after PlaySound has returned. The names and parameters are held by
// value, so the caller's need not live on. The load's own priority is not part of it.
struct PlaySoundRequest {
    int id;
    std::string assetName;
    std::string groupName;
    PlaySoundParams params;
    Base::UserData userData;
};

class SoundManager final : public LoadingManager<PlaySoundRequest>, public ISoundManager {
public:
    void Update(float, float) override {}
    void Shutdown() override;

    void SetResourceManager(IResourceAccess* resourceManager) override;
    void SetSoundHelper(ISoundHelper* soundHelper) override;

    bool AddSoundGroup(const std::string& name, bool avoidBeingReplacedBySamePriority, bool mute, float volume,
                       ISoundGroupHelper* helper) override;
    void AddSoundAgentHelper(std::string_view soundGroupName, ISoundAgentHelper* soundAgentHelper) override;
    [[nodiscard]] SoundGroup* GetSoundGroup(std::string_view name) const override;
    [[nodiscard]] std::vector<ISoundGroup*> GetAllSoundGroups() const override {
        return m_SoundGroups.All<ISoundGroup>();
    }

    [[nodiscard]] std::vector<int> GetAllLoadingSoundSerialIds() const override { return LoadingIds(); }
    [[nodiscard]] bool IsLoadingSound(int serialId) const override { return IsLoading(serialId); }

    int PlaySound(const std::string& soundAssetName, const std::string& soundGroupName, int priority,
                  const PlaySoundParams& playSoundParams, const Base::UserData& userData) override;
    bool StopSound(int serialId, float fadeOutSeconds) override;
    void StopAllLoadedSounds(float fadeOutSeconds) override;
    void StopAllLoadingSounds() override { CancelAllLoads(); }
    // Counts only a sound that an agent has; for one still loading, ask IsLoadingSound.
    [[nodiscard]] bool HasSound(int serialId) const override { return FindAgent(serialId) != nullptr; }
    void PauseSound(int serialId, float fadeOutSeconds) override;
    void ResumeSound(int serialId, float fadeInSeconds) override;

private:
    void OnLoaded(const PlaySoundRequest& request, const Base::UserData& asset, float duration) override;
    // OnLoaded calls this too, when the group does not take the asset. It needs m_SoundHelper,
    // which PlaySound requires before it starts a load.
    void OnDiscarded(const Base::UserData& asset) override { m_SoundHelper->ReleaseSoundAsset(asset); }
    void OnLoadFailed(const PlaySoundRequest& request, LoadResourceStatus status,
                      const std::string& errorMessage) override;
    void OnLoadProgress(const PlaySoundRequest& request, float progress) override;
    void OnDependencyLoaded(const PlaySoundRequest& request, const std::string& dependency, int loadedCount,
                            int totalCount) override;

    [[nodiscard]] SoundAgent* FindAgent(int serialId) const;
    void Report(const PlaySoundRequest& request, PlaySoundErrorCode errorCode, const std::string& errorMessage) const;

    GroupTable<SoundGroup> m_SoundGroups;
    Base::Ref<ISoundHelper> m_SoundHelper;
    // The last id given out; 0 before the first request.
    int m_Serial = 0;
};

} // namespace ZellFramework

/*
 * Takes a request from the name of a sound asset to a playing agent. PlaySound gives out an id,
 * checks the group and starts the load; when that ends, OnLoaded hands the asset to the group and
 * raises success, or releases it and reports why not. StopSound accepts the same id while the
 * sound loads and once an agent has it. A resource manager, a sound helper, a group and an agent
 * in it have to be in place before a sound can play.
 */
#include "framework/presentation/sound/SoundManager.h"

#include "framework/presentation/common/ReportFailure.h"

namespace ZellFramework {
namespace {

// Filled by position, so the order here has to follow the fields of SoundEvents::Request.
SoundEvents::Request Describe(const PlaySoundRequest& request) {
    return {request.id, request.assetName, request.groupName, request.params, request.userData};
}

} // namespace

void SoundManager::Shutdown() {
    BeginShutdown();
    // Has to come before Clear, since it reaches the agents through the groups in the table.
    StopAllLoadedSounds(0);
    m_SoundGroups.Clear();
}

void SoundManager::SetResourceManager(IResourceAccess* resourceManager) {
    Require(resourceManager, "SoundManager：资源管理器为null");
    m_ResourceManager = resourceManager;
}

void SoundManager::SetSoundHelper(ISoundHelper* soundHelper) {
    Require(soundHelper, "SoundManager：声音辅助器为null");
    m_SoundHelper = soundHelper;
}

bool SoundManager::AddSoundGroup(const std::string& name, bool avoidBeingReplacedBySamePriority, bool mute,
                                 float volume, ISoundGroupHelper* helper) {
    const bool exists = HasSoundGroup(name);
    // Required even when the name is taken. An existing group keeps its helper and settings; none
    // of the arguments reach it.
    Require(helper, "声音组辅助器为null");
    if (!exists) {
        SoundGroup& group = m_SoundGroups.Add(name, *helper);
        group.SetAvoidBeingReplacedBySamePriority(avoidBeingReplacedBySamePriority);
        group.SetMute(mute);
        group.SetVolume(volume);
    }
    return !exists;
}

void SoundManager::AddSoundAgentHelper(std::string_view soundGroupName, ISoundAgentHelper* soundAgentHelper) {
    // An agent takes the sound helper that is set at this moment; a later SetSoundHelper does not
    // reach it.
    Require(m_SoundHelper, "未设置声音辅助器SoundHelper");
    SoundGroup* group = GetSoundGroup(soundGroupName);
    Require(group, "声音组 '{0}' 不存在", soundGroupName);
    Require(soundAgentHelper, "声音代理辅助器接口为null");
    group->AddSoundAgentHelper(*m_SoundHelper, *soundAgentHelper);
}

SoundGroup* SoundManager::GetSoundGroup(std::string_view name) const {
    Require(!name.empty(), "声音组名称为空");
    return m_SoundGroups.Find(name);
}

int SoundManager::PlaySound(const std::string& soundAssetName, const std::string& soundGroupName, int priority,
                            const PlaySoundParams& playSoundParams, const Base::UserData& userData) {
    Require(m_ResourceManager, "SoundManager未设置资源管理器ResourceManager");
    Require(m_SoundHelper, "SoundManager未设置声音辅助器SoundHelper");
    // The id is taken before the group is checked, so that a failure report carries one too.
    const PlaySoundRequest request{++m_Serial, soundAssetName, soundGroupName, playSoundParams, userData};
    if (const SoundGroup* group = GetSoundGroup(soundGroupName); group == nullptr) {
        Report(request, PlaySoundErrorCode::SoundGroupNotExist, Base::Format("声音分组 '{0}' 不存在", soundGroupName));
    } else if (group->SoundAgentCount() == 0) {
        Report(request, PlaySoundErrorCode::SoundGroupHasNoAgent,
               Base::Format("声音分组 '{0}' 没有声音代理器", soundGroupName));
    } else {
        // This priority goes with the load; the one in playSoundParams decides later which agent
        // has to give way.
        BeginLoad(request, priority);
    }
    return request.id;
}

bool SoundManager::StopSound(int serialId, float fadeOutSeconds) {
    SoundAgent* agent = FindAgent(serialId);
    if (agent == nullptr) {
        // Without an agent the sound may still be loading, so its load is cancelled instead, and
        // that result is the answer.
        return CancelLoad(serialId);
    }
    agent->Stop(fadeOutSeconds);
    return true;
}

void SoundManager::StopAllLoadedSounds(float fadeOutSeconds) {
    m_SoundGroups.ForEach([&](SoundGroup& group) { group.StopAllLoadedSounds(fadeOutSeconds); });
}

void SoundManager::PauseSound(int serialId, float fadeOutSeconds) {
    if (SoundAgent* agent = FindAgent(serialId)) {
        agent->Pause(fadeOutSeconds);
    } else {
        // A sound that is still loading has no agent, so pausing it is refused as well. After a
        // shutdown a missing sound is passed over in silence.
        Require(IsShutdown(), "Can not find sound '{0}'.", serialId);
    }
}

void SoundManager::ResumeSound(int serialId, float fadeInSeconds) {
    if (SoundAgent* agent = FindAgent(serialId)) {
        agent->Resume(fadeInSeconds);
    } else {
        Require(IsShutdown(), "无法找到声音 '{0}'", serialId);
    }
}

SoundAgent* SoundManager::FindAgent(int serialId) const {
    SoundAgent* agent = nullptr;
    // Once an agent is found, the groups visited after it are not searched, so the first match
    // stands.
    m_SoundGroups.ForEach([&](SoundGroup& group) { agent = agent != nullptr ? agent : group.FindAgent(serialId); });
    return agent;
}

void SoundManager::OnLoaded(const PlaySoundRequest& request, const Base::UserData& asset, float duration) {
    // Looked up by name again: the group was there when the load began, and this class drops
    // groups only in Shutdown.
    const auto outcome = GetSoundGroup(request.groupName)->PlaySound(request.id, asset, request.params);
    if (const auto* errorCode = std::get_if<PlaySoundErrorCode>(&outcome)) {
        // No agent has kept the asset, whichever code came back, so it is released here, before
        // listeners hear of the failure.
        OnDiscarded(asset);
        Report(request, *errorCode,
               Base::Format("声音分组 '{0}' 播放声音 '{1}' 失败", request.groupName, request.assetName));
    } else {
        PlaySoundSuccess.Raise(
            {request.id, request.assetName, std::get<SoundAgent*>(outcome), duration, request.userData});
    }
}

void SoundManager::OnLoadFailed(const PlaySoundRequest& request, LoadResourceStatus status,
                                const std::string& errorMessage) {
    Report(request, PlaySoundErrorCode::LoadAssetFailure,
           Base::Format("加载声音资源 '{0}' 失败,加载状态 '{1}', 错误信息 '{2}'.", request.assetName, status,
                        errorMessage));
}

void SoundManager::OnLoadProgress(const PlaySoundRequest& request, float progress) {
    PlaySoundUpdate.Raise({Describe(request), progress});
}

void SoundManager::OnDependencyLoaded(const PlaySoundRequest& request, const std::string& dependency, int loadedCount,
                                      int totalCount) {
    PlaySoundDependencyAsset.Raise({Describe(request), dependency, loadedCount, totalCount});
}

void SoundManager::Report(const PlaySoundRequest& request, PlaySoundErrorCode errorCode,
                          const std::string& errorMessage) const {
    ReportFailure(PlaySoundFailure, {Describe(request), errorCode, errorMessage});
}

} // namespace ZellFramework

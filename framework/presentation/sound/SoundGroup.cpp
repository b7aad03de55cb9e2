/*
 * Plays a group's sounds on a limited set of agents. PlaySound picks an agent through ChooseAgent;
 * Start then clears that agent, hands the asset to its helper, applies the parameters and plays.
 * For mute and volume the helper is told a combination of the group's setting and the agent's own,
 * so a change of either recomputes it. An accepted asset stays with the agent until Reset releases
 * it.
 */
#include "framework/presentation/sound/SoundGroup.h"

#include <algorithm>

namespace ZellFramework {

SoundAgent::SoundAgent(ISoundGroup& group, ISoundHelper& soundHelper, ISoundAgentHelper& agentHelper)
    : m_SoundGroup(group), m_SoundHelper(&soundHelper), m_SoundAgentHelper(&agentHelper) {
    agentHelper.ResetSoundAgent.Add(this, &SoundAgent::Reset);
    Reset();
}

void SoundAgent::SetMuteInSoundGroup(bool mute) {
    m_MuteInSoundGroup = mute;
    Helper().SetMute(m_SoundGroup.Mute() || mute);
}

// The agent's own share is kept apart from the product: a group at 0.5 and an agent at 0.8 give
// the helper 0.4.
void SoundAgent::SetVolumeInSoundGroup(float volume) {
    m_VolumeInSoundGroup = volume;
    Helper().SetVolume(m_SoundGroup.Volume() * volume);
}

// The member is emptied before the release, so a second Reset finds nothing to release again.
// Default parameters, combined with the group's mute and volume, replace those of the last sound.
void SoundAgent::Reset() {
    if (const Base::UserData asset = std::exchange(m_SoundAsset, nullptr)) {
        m_SoundHelper->ReleaseSoundAsset(asset);
    }
    m_Turn = 0;
    Apply({});
    Helper().Reset();
}

bool SoundAgent::Start(int serialId, const Base::UserData& soundAsset, const PlaySoundParams& params,
                       std::uint64_t turn) {
    // The previous sound is gone from here on, even if the helper then refuses the new asset.
    Reset();
    if (!Helper().SetSoundAsset(soundAsset)) {
        return false;
    }
    m_SoundAsset = soundAsset;
    m_Turn = turn;
    m_SerialId = serialId;
    Apply(params);
    Play(params.FadeInSeconds);
    return true;
}

void SoundAgent::Apply(const PlaySoundParams& params) {
    SetTime(params.Time);
    SetMuteInSoundGroup(params.MuteInSoundGroup);
    SetLoop(params.Loop);
    SetPriority(params.Priority);
    SetVolumeInSoundGroup(params.VolumeInSoundGroup);
    SetPitch(params.Pitch);
    SetPanStereo(params.PanStereo);
    SetSpatialBlend(params.SpatialBlend);
    SetMaxDistance(params.MaxDistance);
    SetDopplerLevel(params.DopplerLevel);
}

void SoundGroup::SetMute(bool mute) {
    m_Mute = mute;
    for (SoundAgent& agent : m_SoundAgents) {
        // Setting the agent's own value again pushes the new combination to its helper and leaves
        // that value as it was.
        agent.SetMuteInSoundGroup(agent.MuteInSoundGroup());
    }
}

void SoundGroup::SetVolume(float volume) {
    m_Volume = volume;
    for (SoundAgent& agent : m_SoundAgents) {
        agent.SetVolumeInSoundGroup(agent.VolumeInSoundGroup());
    }
}

void SoundGroup::StopAllLoadedSounds(float fadeOutSeconds) {
    for (SoundAgent& agent : m_SoundAgents) {
        if (agent.IsPlaying()) {
            agent.Stop(fadeOutSeconds);
        }
    }
}

void SoundGroup::AddSoundAgentHelper(ISoundHelper& soundHelper, ISoundAgentHelper& agentHelper) {
    m_SoundAgents.emplace_back(*this, soundHelper, agentHelper);
}

std::variant<SoundAgent*, PlaySoundErrorCode> SoundGroup::PlaySound(int serialId, const Base::UserData& soundAsset,
                                                                    const PlaySoundParams& params) {
    SoundAgent* agent = ChooseAgent(params.Priority);
    if (agent == nullptr) {
        return PlaySoundErrorCode::IgnoredDueToLowPriority;
    }
    if (!agent->Start(serialId, soundAsset, params, ++m_Turns)) {
        return PlaySoundErrorCode::SetSoundAssetFailure;
    }
    return agent;
}

// An idle agent is taken at once, whatever the priorities. Otherwise a busy one has to give way:
// for a request of 5, agents at 3 and 1 yield the one at 1. Null when the group has no agents or
// none of them may be replaced.
SoundAgent* SoundGroup::ChooseAgent(int priority) {
    SoundAgent* candidate = nullptr;
    for (SoundAgent& agent : m_SoundAgents) {
        if (!agent.IsPlaying()) {
            return &agent;
        }
        const bool isLessImportant =
            agent.Priority() < priority && (candidate == nullptr || agent.Priority() < candidate->Priority());
        const bool isOlderEqual = agent.Priority() == priority && !m_AvoidBeingReplacedBySamePriority &&
                                  (candidate == nullptr || agent.Turn() < candidate->Turn());
        if (isLessImportant || isOlderEqual) {
            candidate = &agent;
        }
    }
    return candidate;
}

SoundAgent* SoundGroup::FindAgent(int serialId) {
    const auto found = std::ranges::find(m_SoundAgents, serialId, &SoundAgent::SerialId);
    return found != m_SoundAgents.end() ? &*found : nullptr;
}

} // namespace ZellFramework

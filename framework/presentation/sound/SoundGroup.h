/*
 * Declares a group that owns its agents, and an agent that carries one sound at a time through its
 * helper. The group picks the agent and numbers each start; the agent keeps the asset, its own
 * mute and volume, and a reference back to the group, whose settings it reads when it updates its
 * helper's mute or volume. Agents are thus tied to the address of their group, which must not move
 * once it has any.
 */
#pragma once

#include "framework/presentation/sound/ISoundGroup.h"

#include <deque>
#include <variant>

namespace ZellFramework {

class SoundAgent final : public Base::Object, public ISoundAgent {
public:
    SoundAgent(ISoundGroup& group, ISoundHelper& soundHelper, ISoundAgentHelper& agentHelper);

    [[nodiscard]] ISoundGroup* SoundGroup() const override { return &m_SoundGroup; }
    [[nodiscard]] int SerialId() const override { return m_SerialId; }
    [[nodiscard]] ISoundAgentHelper& Helper() const override { return *m_SoundAgentHelper; }
    [[nodiscard]] bool MuteInSoundGroup() const override { return m_MuteInSoundGroup; }
    void SetMuteInSoundGroup(bool mute) override;
    [[nodiscard]] float VolumeInSoundGroup() const override { return m_VolumeInSoundGroup; }
    void SetVolumeInSoundGroup(float volume) override;
    void Reset() override;

    /// Drops its sound and plays that one. False when the helper refuses the asset, which then stays the caller's.
    bool Start(int serialId, const Base::UserData& soundAsset, const PlaySoundParams& params, std::uint64_t turn);
    /// Which of its group's sounds this is, counting from 1; 0 when it has none. A lower one started earlier.
    [[nodiscard]] std::uint64_t Turn() const { return m_Turn; }

private:
    void Apply(const PlaySoundParams& params);

    ISoundGroup& m_SoundGroup;
    Base::Ref<ISoundHelper> m_SoundHelper;
    Base::Ref<ISoundAgentHelper> m_SoundAgentHelper;
    int m_SerialId = 0;
    // Owed back to m_SoundHelper: set after the agent helper has accepted it, emptied by Reset.
    Base::UserData m_SoundAsset;
    std::uint64_t m_Turn = 0;
    // This and the volume below are the agent's own settings, before the group's are mixed in; the
    // getters return these, not what the helper was told.
    bool m_MuteInSoundGroup = false;
    float m_VolumeInSoundGroup = 1;
};

class SoundGroup final : public Base::Object, public ISoundGroup {
public:
    SoundGroup(std::string name, ISoundGroupHelper& helper) : m_Name(std::move(name)), m_SoundGroupHelper(&helper) {}

    [[nodiscard]] const std::string& Name() const override { return m_Name; }
    [[nodiscard]] int SoundAgentCount() const override { return static_cast<int>(m_SoundAgents.size()); }
    [[nodiscard]] ISoundGroupHelper* Helper() const override { return m_SoundGroupHelper; }
    [[nodiscard]] bool AvoidBeingReplacedBySamePriority() const override { return m_AvoidBeingReplacedBySamePriority; }
    void SetAvoidBeingReplacedBySamePriority(bool avoid) override { m_AvoidBeingReplacedBySamePriority = avoid; }
    [[nodiscard]] bool Mute() const override { return m_Mute; }
    void SetMute(bool mute) override;
    [[nodiscard]] float Volume() const override { return m_Volume; }
    void SetVolume(float volume) override;
    void StopAllLoadedSounds(float fadeOutSeconds) override;

    void AddSoundAgentHelper(ISoundHelper& soundHelper, ISoundAgentHelper& agentHelper);
    /// The agent that took the sound, or why none did.
    std::variant<SoundAgent*, PlaySoundErrorCode> PlaySound(int serialId, const Base::UserData& soundAsset,
                                                            const PlaySoundParams& params);
    /// Null when no agent has that id.
    [[nodiscard]] SoundAgent* FindAgent(int serialId);

private:
    [[nodiscard]] SoundAgent* ChooseAgent(int priority);

    std::string m_Name;
    Base::Ref<ISoundGroupHelper> m_SoundGroupHelper;
    // A deque, because emplace_back leaves the existing elements where they are: each agent has
    // registered its own address with its helper's signal, and PlaySound and FindAgent hand out
    // pointers.
    std::deque<SoundAgent> m_SoundAgents;
    // Raised before each start, so that the first sound gets 1 and 0 stays free for an agent
    // without one.
    std::uint64_t m_Turns = 0;
    bool m_AvoidBeingReplacedBySamePriority = false;
    bool m_Mute = false;
    float m_Volume = 1;
};

} // namespace ZellFramework

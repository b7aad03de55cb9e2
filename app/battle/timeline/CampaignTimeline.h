#pragma once

#include "engine/scene/Component.h"
#include "engine/timeline/Messages.h"

namespace Engine {
class Director;
class GroupTrack;
class Track;
} // namespace Engine

namespace GM {

class TLAudioAgentHelper;

/// Drives the director on its own object through a campaign's timeline: keeps one "point" of it unmuted, replays its
/// sound through agents, and obeys its time-jump track. docs/sand-table.md gives the layout that it expects.
class CampaignTimeline : public Engine::Component, public Engine::MessageReceiver {
public:
    /// The groups below one root, in the timeline's order. Their names are what a visitor picks from.
    using Points = std::vector<Engine::GroupTrack*>;

    [[nodiscard]] Engine::Director* SituationDirector() const { return m_Director; }

    [[nodiscard]] const Points& ScenePoints() const { return list_SceneGroup; }
    [[nodiscard]] const Points& TimePoints() const { return list_TimeGroup; }
    [[nodiscard]] const Points& ArmyPoints() const { return list_ArmyGroup; }
    [[nodiscard]] static std::vector<std::string> NamesOf(const Points& points);

    /// Seeks the director and the sound.
    virtual void SetTimelineTime(float point);
    void PauseTimeline();
    void ResumeTimeline();
    /// Seeks the sound to the director's time.
    void SyncAudio();

    bool OnMessage(std::string_view name, std::optional<double> argument) override;
    void OnTimelineJump(double jumpTime) { SetTimelineTime(static_cast<float>(jumpTime)); }
    void OnTimelinePause() { PauseTimeline(); }

protected:
    /// Takes the director and stops it. Throws when there is none, or it has no timeline.
    void OnCreate() override;
    void OnFrame() override;
    /// The agents go too.
    void OnDestroy() override;

    /// Finds the points and mutes them all; mutes the timeline's own sound and makes an agent for each of its clips.
    void InitTimeline();

    /// Makes it the one unmuted point, from the next fresh play. The dates share a camera, which follows suit.
    void Select(Engine::GroupTrack& point);

    void StopAudio();

private:
    void ReadRoot(Engine::GroupTrack& root);
    void AddAgents(const Engine::Track& audio);
    void TellAgents(void (TLAudioAgentHelper::*tell)(double point));

    Base::Ref<Engine::Director> m_Director;
    std::shared_ptr<Engine::Asset> m_Timeline; ///< Owns the tracks below.
    Engine::GroupTrack* currGroupTrack = nullptr;
    Engine::Track* dateCameraTrack = nullptr;
    Points list_SceneGroup;
    Points list_TimeGroup;
    Points list_ArmyGroup;
    std::vector<Base::Ref<TLAudioAgentHelper>> tLAudioHelpers;
};

} // namespace GM

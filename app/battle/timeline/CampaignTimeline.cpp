/*
 * Sorts the groups below a timeline's named roots into three families of points and lets one point
 * at a time be heard and seen by muting the rest. The sound below "main" is muted too; agents, one
 * for each clip, replay it and are told the director's time on a seek, a pause, a resume and each
 * playing frame. OnCreate has to run before InitTimeline, which reads the tracks of the director
 * taken there.
 */
#include "app/battle/timeline/CampaignTimeline.h"

#include "app/battle/timeline/TLAudioAgentHelper.h"
#include "app/battle/timeline/TimeMachineTrack.h"
#include "engine/timeline/AnimationTrack.h"
#include "engine/timeline/AudioTrack.h"
#include "engine/timeline/Director.h"

#include <algorithm>

namespace GM {
namespace {

// Compared literally with the names of the timeline's root groups. A root renamed in the asset
// leaves its family empty.
constexpr std::string_view kBattlefields = "战场划分";
constexpr std::string_view kDates = "日期划分";
constexpr std::string_view kArmies = "军属划分";
constexpr std::string_view kMain = "main";

} // namespace

void CampaignTimeline::OnCreate() {
    m_Director = Owner().Require<Engine::Director>();
    if (m_Director->GetTimeline() == nullptr) {
        throw Base::Error("the director of '" + Owner().Path() + "' has no timeline");
    }
    // Sharing ownership keeps the raw track pointers valid even if the director lets go of its
    // timeline.
    m_Timeline = m_Director->GetTimeline()->shared_from_this();
    m_Director->SetPlayOnStart(false);
    m_Director->Stop();
}

void CampaignTimeline::InitTimeline() {
    for (const auto& track : m_Director->GetTimeline()->RootTracks()) {
        if (auto* root = dynamic_cast<Engine::GroupTrack*>(track.get())) {
            ReadRoot(*root);
        }
    }
    for (const Points* family : {&list_SceneGroup, &list_TimeGroup, &list_ArmyGroup}) {
        for (Engine::GroupTrack* point : *family) {
            point->SetMuted(true);
        }
    }
}

void CampaignTimeline::ReadRoot(Engine::GroupTrack& root) {
    const std::string& name = root.Name();
    Points groups;
    for (const auto& child : root.Children()) {
        if (auto* group = dynamic_cast<Engine::GroupTrack*>(child.get())) {
            groups.push_back(group);
            if (name == kMain && group->Name() == "BGM") {
                group->SetMuted(true); // The sand table's state switches the music itself.
            }
        } else if (name == kDates && dynamic_cast<Engine::AnimationTrack*>(child.get()) != nullptr) {
            // A later animation track below this root would replace an earlier one.
            dateCameraTrack = child.get();
        } else if (name == kMain && dynamic_cast<Engine::AudioTrack*>(child.get()) != nullptr) {
            child->SetMuted(true);
            AddAgents(*child);
        }
    }
    for (const auto& [familyName, family] :
         {std::pair(kBattlefields, &list_SceneGroup), {kDates, &list_TimeGroup}, {kArmies, &list_ArmyGroup}}) {
        if (name == familyName) {
            *family = groups;
            // The root is left open so that muting is decided at its points alone.
            root.SetMuted(false);
        }
    }
}

void CampaignTimeline::AddAgents(const Engine::Track& audio) {
    for (const Engine::TimelineClip& clip : audio.Clips()) {
        auto* agent = Engine::SceneObject::Create("TLAudioAgentHelper")->Add<TLAudioAgentHelper>();
        agent->Init(Engine::AudioTrack::SoundOf(clip), clip.start, clip.End(), clip.clipIn);
        tLAudioHelpers.emplace_back(agent);
    }
}

void CampaignTimeline::OnDestroy() {
    // Each agent sits on a scene object created for it, which has to be destroyed explicitly.
    // Those already gone are passed over.
    for (const auto& agent : tLAudioHelpers) {
        if (agent != nullptr) {
            agent->Stop();
            Engine::Destroy(&agent->Owner());
        }
    }
}

std::vector<std::string> CampaignTimeline::NamesOf(const Points& points) {
    std::vector<std::string> names;
    for (const Engine::GroupTrack* point : points) {
        names.push_back(point->Name());
    }
    return names;
}

// Muting the old point first also makes it harmless to select the same one twice: it ends unmuted.
void CampaignTimeline::Select(Engine::GroupTrack& point) {
    if (currGroupTrack != nullptr) {
        currGroupTrack->SetMuted(true);
    }
    currGroupTrack = &point;
    point.SetMuted(false);
    if (dateCameraTrack != nullptr) {
        // Not finding the point among the dates means muted: a battlefield turns the shared camera
        // track off, a date turns it on.
        dateCameraTrack->SetMuted(std::ranges::find(list_TimeGroup, &point) == list_TimeGroup.end());
    }
}

void CampaignTimeline::TellAgents(void (TLAudioAgentHelper::*tell)(double)) {
    for (const auto& agent : tLAudioHelpers) {
        if (agent != nullptr) {
            (*agent.*tell)(m_Director->Time());
        }
    }
}

void CampaignTimeline::StopAudio() {
    for (const auto& agent : tLAudioHelpers) {
        if (agent != nullptr) {
            agent->Stop();
        }
    }
}

void CampaignTimeline::SetTimelineTime(float point) {
    m_Director->SetTime(point);
    // Comes after the director's seek, because the agents are given the time read back from the
    // director.
    SyncAudio();
}

void CampaignTimeline::SyncAudio() {
    TellAgents(&TLAudioAgentHelper::SetTime);
}

void CampaignTimeline::PauseTimeline() {
    m_Director->Pause();
    TellAgents(&TLAudioAgentHelper::Pause);
}

void CampaignTimeline::ResumeTimeline() {
    m_Director->Resume();
    TellAgents(&TLAudioAgentHelper::Resume);
}

void CampaignTimeline::OnFrame() {
    if (m_Director != nullptr && m_Director->State() == Engine::PlayState::Playing) {
        TellAgents(&TLAudioAgentHelper::OnUpdate);
    }
}

bool CampaignTimeline::OnMessage(std::string_view name, std::optional<double> argument) {
    // A jump without an argument falls through and is reported as not handled, like an unknown
    // name.
    if (name == ZellFramework::TimelineExtensions::kJumpMessage && argument) {
        OnTimelineJump(*argument);
        return true;
    }
    if (name == ZellFramework::TimelineExtensions::kPauseMessage) {
        OnTimelinePause();
        return true;
    }
    return false;
}

} // namespace GM

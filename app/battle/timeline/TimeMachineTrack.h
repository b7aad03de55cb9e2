#pragma once

#include "engine/scene/Component.h"
#include "engine/timeline/Track.h"

#include <map>

/// A track that lets a timeline steer its own playhead. It only decides: it sends "OnTimelineJump" (with the time) and
/// "OnTimelinePause" to the director's object, where a component acts on them and keeps its sound in step.
namespace ZellFramework::TimelineExtensions {

inline constexpr std::string_view kJumpMessage = "OnTimelineJump";
inline constexpr std::string_view kPauseMessage = "OnTimelinePause";

enum class TimeMachineAction { None, Marker, JumpToMarker, JumpToTime, Pause };
enum class TimeMachineCondition { Always, Never, Loop, CheckCondition };

/// Lets the scene decide whether a clip acts.
class TimelineConditional : public Engine::Component {
public:
    [[nodiscard]] virtual bool IsConditionMet(const Base::UserData& /*condition*/) { return true; }
};

/// What an author says about one clip.
struct TimeMachineOrder {
    TimeMachineAction action = TimeMachineAction::None;
    TimeMachineCondition condition = TimeMachineCondition::Always;
    std::string targetMarker;
    std::string markerLabel;
    float timeToJumpTo = 0;
    int loopNum = 1; ///< How many more times a Loop condition holds.
};

/// A clip's own copy of its order, for one play.
class TimeMachineBehaviour final : public Engine::Behaviour, public TimeMachineOrder {
public:
    Base::Ref<TimelineConditional> conditionalBehaviour;

    /// Asked in every frame in which the playhead is inside the clip; each time uses up a loop.
    [[nodiscard]] bool ConditionMet();
};

class TimeMachineClip final : public Engine::ClipAsset, public TimeMachineOrder {
public:
    /// Every clip lasts this long, whatever its file says. Never jump to a time inside the jump's own clip.
    static constexpr double kSeconds = 2;

    /// The path of an object with a TimelineConditional, as the director resolves it.
    std::optional<std::string> interactionDetector;

    void DeclareFields(Base::Fields& fields) override;
    [[nodiscard]] double Length() const override { return kSeconds; }
    [[nodiscard]] std::unique_ptr<Engine::Behaviour> OnCreateClipInstance(Engine::Director& director) const override;
};

class TimeMachineMixer final : public Engine::Mixer {
public:
    /// Where each label's first marker starts.
    std::map<std::string, double> markerClips;

    void OnEvaluateFrame(const Engine::FrameData& frame) override;

private:
    void Act(TimeMachineBehaviour& behaviour);
};

class TimeMachineTrack final : public Engine::Track {
public:
    [[nodiscard]] std::unique_ptr<Engine::Mixer> OnBuildMixer(Engine::Director& director, int inputCount) override;

private:
    [[nodiscard]] std::unique_ptr<Engine::ClipAsset> NewClipAsset() const override;
};

} // namespace ZellFramework::TimelineExtensions

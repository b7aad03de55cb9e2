/*
 * Turns the clips of a track into pauses and jumps of the playhead. While the timeline is built, a
 * clip's order is copied into a behaviour and the mixer collects where the markers start. In an
 * evaluated frame the mixer asks the behaviours that carry weight whether their condition holds,
 * and broadcasts a message from the director's object if so. Nothing here moves the playhead
 * itself.
 */
#include "app/battle/timeline/TimeMachineTrack.h"

#include "base/Format.h"
#include "engine/scene/Log.h"
#include "engine/timeline/Director.h"
#include "engine/timeline/Messages.h"

namespace ZellFramework::TimelineExtensions {

bool TimeMachineBehaviour::ConditionMet() {
    switch (condition) {
    case TimeMachineCondition::Always:
        return true;
    case TimeMachineCondition::Loop:
        // Refused asks go on lowering the count, so the lowest int is caught here, before one more
        // decrement would overflow.
        if (loopNum == std::numeric_limits<int>::min()) {
            return false;
        }
        // The test sees the value before the decrement: a loopNum of 2 holds at 2 and at 1, then
        // fails at 0.
        return loopNum-- > 0;
    case TimeMachineCondition::CheckCondition:
        return conditionalBehaviour != nullptr && conditionalBehaviour->IsConditionMet(nullptr);
    case TimeMachineCondition::Never:
        break;
    }
    return false;
}

void TimeMachineClip::DeclareFields(Base::Fields& fields) {
    fields("action", action);
    fields("condition", condition);
    fields("targetMarker", targetMarker);
    fields("markerLabel", markerLabel);
    fields("timeToJumpTo", timeToJumpTo);
    fields("loopNum", loopNum);
    fields("interactionDetector", interactionDetector);
}

std::unique_ptr<Engine::Behaviour> TimeMachineClip::OnCreateClipInstance(Engine::Director& director) const {
    auto behaviour = std::make_unique<TimeMachineBehaviour>();
    // A copy, because ConditionMet counts loopNum down and Act may change the condition; the asset
    // keeps its own values for the next play.
    static_cast<TimeMachineOrder&>(*behaviour) = *this;
    // Without a path, an object or a component the reference stays null, and CheckCondition then
    // never holds.
    if (const Engine::SceneObject* detector = interactionDetector ? director.Resolve(*interactionDetector) : nullptr) {
        behaviour->conditionalBehaviour = detector->Get<TimelineConditional>();
    }
    return behaviour;
}

void TimeMachineMixer::OnEvaluateFrame(const Engine::FrameData&) {
    for (const Input& input : Inputs()) {
        if (input.weight > 0) {
            Act(static_cast<TimeMachineBehaviour&>(*input.behaviour));
        }
    }
}

void TimeMachineMixer::Act(TimeMachineBehaviour& behaviour) {
    const TimeMachineAction action = behaviour.action;
    // ConditionMet is asked last, since asking may use up a loop.
    if (action == TimeMachineAction::None || action == TimeMachineAction::Marker || !behaviour.ConditionMet()) {
        return;
    }
    Engine::SceneObject& receiver = GetDirector()->Owner();
    if (action == TimeMachineAction::Pause) {
        Engine::BroadcastMessage(receiver, kPauseMessage);
    } else if (action == TimeMachineAction::JumpToTime) {
        Engine::BroadcastMessage(receiver, kJumpMessage, behaviour.timeToJumpTo);
    } else if (const auto marker = markerClips.find(behaviour.targetMarker); marker != markerClips.end()) {
        Engine::BroadcastMessage(receiver, kJumpMessage, marker->second);
    } else {
        Engine::Log::Warning(Base::Format("跳转失败,原因:轨道不存在Marker '{0}' ", behaviour.targetMarker));
        // Written to this play's copy, so the warning isn't repeated in each frame.
        behaviour.condition = TimeMachineCondition::Never;
    }
}

std::unique_ptr<Engine::Mixer> TimeMachineTrack::OnBuildMixer(Engine::Director&, int) {
    auto mixer = std::make_unique<TimeMachineMixer>();
    for (Engine::TimelineClip& clip : Clips()) {
        const auto& order = static_cast<const TimeMachineClip&>(*clip.asset);
        clip.duration = TimeMachineClip::kSeconds;
        switch (order.action) {
        case TimeMachineAction::Marker:
            clip.displayName = "* " + order.markerLabel;
            // When a label occurs twice, emplace keeps the first start. The whole track is
            // collected before a frame is evaluated, so a jump can also lead to a marker further
            // on.
            mixer->markerClips.emplace(order.markerLabel, clip.start);
            break;
        case TimeMachineAction::JumpToMarker:
            clip.displayName = "-> " + order.targetMarker;
            break;
        case TimeMachineAction::JumpToTime:
            clip.displayName = Base::Format("<> {0}", order.timeToJumpTo);
            break;
        case TimeMachineAction::Pause:
            clip.displayName = "||";
            break;
        case TimeMachineAction::None:
            break;
        }
    }
    return mixer;
}

std::unique_ptr<Engine::ClipAsset> TimeMachineTrack::NewClipAsset() const {
    return std::make_unique<TimeMachineClip>();
}

} // namespace ZellFramework::TimelineExtensions

/*
 * Keeps one signal of steps, filed by owner, and raises it in the Animate phase.
 */
#include "engine/animation/AnimationClock.h"

#include "engine/scene/Log.h"
#include "engine/scene/Time.h"

namespace Engine {

void AnimationClock::Add(const Base::Object* owner, const Base::Delegate<void(float)>& step) {
    // Each step has its own guard, so one that throws does not keep the others from running.
    Use<AnimationClock>().m_Steps.Add(owner, [step](float seconds) { Log::Guard([&] { step(seconds); }); });
}

void AnimationClock::Remove(const Base::Object* owner) {
    if (auto* clock = FindService<AnimationClock>()) {
        clock->m_Steps.RemoveAll(owner);
    }
}

void AnimationClock::OnPhase(Phase phase) {
    if (phase == Phase::Animate) {
        m_Steps.Raise(Time::Delta());
    }
}

} // namespace Engine

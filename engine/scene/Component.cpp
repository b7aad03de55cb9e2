/*
 * Carries a component's changes and timed work to the services that act on them. SetEnabled
 * reports to Lifecycle, while routines and delayed calls both run as tasks of RoutineScheduler.
 * The task's kind keeps them apart, so stopping one sort leaves the other running.
 */
#include "engine/scene/Component.h"

#include "base/Format.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/Log.h"
#include "engine/scene/RoutineScheduler.h"

namespace Engine {
namespace {

// The action is taken by value so that the coroutine holds its own copy; a reference could dangle
// by the time the wait is over.
Routine CallAfter(float seconds, Base::Action action) {
    co_await Seconds(seconds);
    action();
}

void StopAll(const Component& owner, RoutineTask::Kind kind) {
    if (auto* scheduler = FindService<RoutineScheduler>()) {
        scheduler->StopAll(owner, kind);
    }
}

} // namespace

void Component::SetEnabled(bool enabled) {
    if (std::exchange(m_Enabled, enabled) == enabled) {
        return;
    }
    m_Owner->MarkChanged();
    // Outside a scene the flag changes but Lifecycle is not told.
    if (m_Owner->GetScene() != nullptr) {
        Use<Lifecycle>().Refresh(*this);
    }
}

void Component::SetFields(const Base::Value& values) {
    SceneFieldContext context;
    context.SetOrigin(m_Owner, nullptr);
    Base::Within(GetType().Name(), [&] { Base::Codec<Component>::Read(values, *this, context); });
    OnFieldsChanged();
}

Base::Value Component::GetFields() {
    return Base::ToValue(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (m_Ended) {
        return {};
    }
    if (!m_Owner->IsActive()) {
        Log::Error(Base::Format("{0} cannot start a routine: '{1}' is inactive.", GetType().Name(), m_Owner->Path()));
        return {};
    }
    return Use<RoutineScheduler>().Start(*this, std::move(routine), RoutineTask::Kind::Routine);
}

void Component::StopAllRoutines() {
    StopAll(*this, RoutineTask::Kind::Routine);
}

// Unlike StartRoutine, this does not ask whether the owner is active.
RoutineHandle Component::CallLater(float seconds, const Base::Action& action) {
    return Use<RoutineScheduler>().Start(*this, CallAfter(seconds, action), RoutineTask::Kind::DelayedCall);
}

void Component::CancelDelayedCalls() {
    StopAll(*this, RoutineTask::Kind::DelayedCall);
}

} // namespace Engine

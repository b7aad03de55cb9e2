#include "engine/scene/RoutineScheduler.h"

#include "engine/scene/Log.h"
#include "engine/scene/Time.h"

namespace Engine {

RoutineTask::RoutineTask(Component& component, Routine routine, Kind taskKind)
    : owner(&component),
      kind(taskKind),
      outermost(std::move(routine)),
      innermost(outermost.m_Frame),
      hasEnded(!innermost) {
    if (innermost) {
        innermost.promise().task = this;
    }
}

void RoutineTask::Resume() {
    wait = nullptr;
    // Entering and leaving inner routines both come back to this loop, so the stack does not grow with them.
    while (!hasEnded && wait == nullptr) {
        innermost.resume();
        if (!innermost.done()) {
            continue;
        }
        if (const Routine::Frame caller = innermost.promise().caller) {
            innermost = caller;
        } else {
            hasEnded = true;
            outermost.await_resume();
        }
    }
}

void RoutineTask::BeginWait(const Wait& next) {
    wait = &next;
    waitFrame = Time::FrameCount();
    wakeTime = next.m_Seconds + (next.m_Kind == Wait::Kind::RealSeconds ? Time::RealNow() : Time::Now());
}

bool RoutineTask::IsDue() const {
    if (WaitsForEndOfFrame()) {
        return true;
    }
    if (waitFrame == Time::FrameCount()) {
        return false;
    }
    switch (wait->m_Kind) {
    case Wait::Kind::Seconds:
        return Time::Now() >= wakeTime;
    case Wait::Kind::RealSeconds:
        return Time::RealNow() >= wakeTime;
    case Wait::Kind::Until:
        return wait->m_Condition();
    default:
        return true;
    }
}

RoutineHandle RoutineScheduler::Start(Component& owner, Routine routine, RoutineTask::Kind kind) {
    const auto task = m_Tasks.emplace_back(std::make_shared<RoutineTask>(owner, std::move(routine), kind));
    Log::Guard([&] { task->Resume(); });
    return RoutineHandle(task);
}

void RoutineScheduler::StopAll(const Component& owner, RoutineTask::Kind kind) {
    for (const auto& task : m_Tasks) {
        task->hasEnded = task->hasEnded || (task->kind == kind && task->owner == &owner);
    }
}

void RoutineScheduler::ResumeDue(Moment moment) {
    // Each task is looked at once, and those that start meanwhile not at all.
    const std::size_t count = m_Tasks.size();
    for (std::size_t i = 0; i < count; ++i) {
        RoutineTask& task = *m_Tasks[i];
        if (task.hasEnded || !task.owner || task.WaitsForEndOfFrame() != (moment == Moment::EndOfFrame)) {
            continue;
        }
        try {
            if (task.IsDue()) {
                task.Resume();
            }
        } catch (const std::exception& error) {
            task.hasEnded = true;
            Log::Error(error.what());
        }
    }
}

void RoutineScheduler::Sweep() {
    // A frame's locals may start or stop routines as they are destroyed, so the list is in order before they are.
    std::vector<std::shared_ptr<RoutineTask>> ended;
    for (auto& task : m_Tasks) {
        if (task->hasEnded || !task->owner) {
            ended.push_back(std::move(task));
        }
    }
    std::erase(m_Tasks, nullptr);
}

} // namespace Engine

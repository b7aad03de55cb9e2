/*
 * Ties nested coroutines to one RoutineTask: awaiting a routine or a Wait only records it there,
 * and control falls back to the loop in RoutineTask::Resume, which picks the frame to run.
 */
#include "engine/scene/Routine.h"

#include "engine/scene/RoutineScheduler.h"

namespace Engine {

Routine::~Routine() {
    if (m_Frame) {
        m_Frame.destroy();
    }
}

// The task's wait stays null, so that loop enters the inner routine at once, without waiting for
// another game frame.
void Routine::await_suspend(Frame caller) const {
    RoutineTask* task = caller.promise().task;
    m_Frame.promise().task = task;
    m_Frame.promise().caller = caller;
    task->innermost = m_Frame;
}

// m_Frame is null when an empty, moved-from routine was awaited.
void Routine::await_resume() const {
    if (m_Frame && m_Frame.promise().error) {
        std::rethrow_exception(m_Frame.promise().error);
    }
}

void Wait::await_suspend(Routine::Frame frame) const {
    frame.promise().task->BeginWait(*this);
}

Wait NextFrame() {
    return Wait(Wait::Kind::NextFrame);
}

Wait EndOfFrame() {
    return Wait(Wait::Kind::EndOfFrame);
}

Wait Seconds(double seconds) {
    return Wait(Wait::Kind::Seconds, seconds);
}

Wait RealSeconds(double seconds) {
    return Wait(Wait::Kind::RealSeconds, seconds);
}

bool RoutineHandle::IsRunning() const {
    const auto task = m_Task.lock();
    return task && !task->hasEnded && task->owner;
}

void RoutineHandle::Stop() const {
    if (const auto task = m_Task.lock()) {
        task->hasEnded = true;
    }
}

} // namespace Engine

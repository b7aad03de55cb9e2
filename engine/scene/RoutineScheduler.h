#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Runtime.h"

namespace Engine {

/// A started routine with the ones that it is waiting on inside. Private to this module.
struct RoutineTask {
    enum class Kind { Routine, DelayedCall };

    RoutineTask(Component& component, Routine routine, Kind taskKind);

    /// Runs it to its next wait or its end.
    void Resume();
    [[nodiscard]] bool IsDue() const;
    void BeginWait(const Wait& next);
    [[nodiscard]] bool WaitsForEndOfFrame() const { return wait->m_Kind == Wait::Kind::EndOfFrame; }

    Base::Ref<Component> owner;
    Kind kind;
    Routine outermost;
    Routine::Frame innermost;
    const Wait* wait = nullptr; ///< In the innermost frame; null while it runs.
    std::int64_t waitFrame = 0;
    double wakeTime = 0;
    bool hasEnded = false;
};

/// Resumes routines. One that is stopped keeps its memory until Sweep, so none is freed while it runs.
class RoutineScheduler final : public Service {
public:
    enum class Moment { AfterFrameHooks, EndOfFrame };

    RoutineHandle Start(Component& owner, Routine routine, RoutineTask::Kind kind);
    void StopAll(const Component& owner, RoutineTask::Kind kind);
    void ResumeDue(Moment moment);
    void Sweep();

private:
    std::vector<std::shared_ptr<RoutineTask>> m_Tasks;
};

} // namespace Engine

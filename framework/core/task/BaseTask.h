#pragma once

#include "base/UserData.h"
#include "framework/core/ReferencePool.h"

#include <optional>
#include <string>

namespace ZellFramework {

/// A pooled record of work for a TaskPool. A subclass has a static Create that acquires one and calls Initialize.
class BaseTask : public IReference {
public:
    static constexpr int DefaultPriority = 0;

    [[nodiscard]] int SerialId() const { return m_SerialId; }
    /// A label for a group of tasks; empty for none.
    [[nodiscard]] const std::string& Tag() const { return m_Tag; }
    /// A higher one runs first.
    [[nodiscard]] int Priority() const { return m_Priority; }
    [[nodiscard]] const Base::UserData& UserData() const { return m_UserData; }
    [[nodiscard]] virtual std::string Description() const { return {}; }

    /// The agent sets it; the pool takes the task and the agent back at its next tick.
    [[nodiscard]] bool Done() const { return m_Done; }
    void SetDone(bool done) { m_Done = done; }

    void Clear() override { Initialize(0, {}, DefaultPriority, nullptr); }

protected:
    void Initialize(int serialId, std::string_view tag, int priority, const Base::UserData& userData);

private:
    int m_SerialId = 0;
    std::string m_Tag;
    int m_Priority = DefaultPriority;
    Base::UserData m_UserData;
    bool m_Done = false;
};

enum class TaskStatus : std::uint8_t { Todo, Doing, Done };

/// An agent's answer when it is given a task.
enum class StartTaskStatus : std::uint8_t {
    Done,         ///< Finished at once.
    CanResume,    ///< Started; it goes on in later ticks.
    HasToWait,    ///< Not now: the task keeps its place and is offered again at the next tick.
    UnknownError, ///< Failed; the task is dropped without a report.
};

/// Works on one task at a time. The pool owns the task, from Start until after Reset.
template <class T>
class ITaskAgent {
public:
    virtual ~ITaskAgent() = default;

    /// The task in hand, or null.
    [[nodiscard]] virtual T* Task() const = 0;
    virtual void Initialize() = 0;
    virtual void Update(float elapseSeconds, float realElapseSeconds) = 0;
    virtual void Shutdown() = 0;
    virtual StartTaskStatus Start(T& task) = 0;
    /// Drops the task in hand. It can come in the middle of Start or Update, when a callback removes the task.
    virtual void Reset() = 0;
};

/// A snapshot of one task. Reading anything but IsValid of the default record throws.
class TaskInfo {
public:
    TaskInfo() = default;
    TaskInfo(const BaseTask& task, TaskStatus status);

    [[nodiscard]] bool IsValid() const { return m_Fields.has_value(); }
    [[nodiscard]] int SerialId() const { return Valid().serialId; }
    [[nodiscard]] const std::string& Tag() const { return Valid().tag; }
    [[nodiscard]] int Priority() const { return Valid().priority; }
    [[nodiscard]] const Base::UserData& UserData() const { return Valid().userData; }
    [[nodiscard]] TaskStatus Status() const { return Valid().status; }
    [[nodiscard]] const std::string& Description() const { return Valid().description; }

private:
    struct Fields {
        int serialId;
        std::string tag;
        int priority;
        Base::UserData userData;
        TaskStatus status;
        std::string description;
    };
    [[nodiscard]] const Fields& Valid() const;

    std::optional<Fields> m_Fields;
};

} // namespace ZellFramework

#pragma once

#include "framework/core/Require.h"
#include "framework/core/task/BaseTask.h"

#include <algorithm>
#include <map>
#include <optional>
#include <vector>

namespace ZellFramework {

/// Runs tasks on a fixed set of agents: highest priority first, then in order of arrival. Main thread only.
/// An agent's callbacks may add and remove tasks, their own included. A task that one adds while the waiting tasks are
/// handed out is reached in the same tick if it queues behind the task that is next in line.
template <class T>
class TaskPool {
public:
    using Agent = ITaskAgent<T>;

    /// A paused pool neither advances nor starts tasks.
    [[nodiscard]] bool Paused() const { return m_Paused; }
    void SetPaused(bool paused) { m_Paused = paused; }

    [[nodiscard]] int TotalAgentCount() const { return FreeAgentCount() + WorkingAgentCount(); }
    [[nodiscard]] int FreeAgentCount() const { return static_cast<int>(m_FreeAgents.size()); }
    [[nodiscard]] int WorkingAgentCount() const { return static_cast<int>(m_Working.size()); }
    [[nodiscard]] int WaitingTaskCount() const { return static_cast<int>(m_Waiting.size()); }

    /// The pool keeps the agent for as long as it lives itself. The last one added is used first.
    void AddAgent(std::shared_ptr<Agent> agent) {
        Require(agent, "要新增的任务代理为null");
        agent->Initialize();
        m_FreeAgents.push_back(agent.get());
        m_Agents.push_back(std::move(agent));
    }

    void AddTask(Pooled<T> task) {
        const Place place{-std::int64_t{task->Priority()}, m_Arrivals++};
        m_Waiting.emplace(place, std::move(task));
    }

    /// Removing a running task resets its agent.
    bool RemoveTask(int serialId) {
        return RemoveIf([&](const T& task) { return task.SerialId() == serialId; }) > 0;
    }
    int RemoveTasks(std::string_view tag) {
        return RemoveIf([wanted = std::string(tag)](const T& task) { return task.Tag() == wanted; });
    }
    int RemoveAllTasks() {
        return RemoveIf([](const T&) { return true; });
    }

    /// An invalid record when there is no such task.
    [[nodiscard]] TaskInfo GetTaskInfo(int serialId) const {
        const std::vector<TaskInfo> infos = InfosIf([&](const T& task) { return task.SerialId() == serialId; });
        return infos.empty() ? TaskInfo() : infos.front();
    }
    /// Running tasks first, then waiting ones.
    [[nodiscard]] std::vector<TaskInfo> GetTaskInfos(std::string_view tag) const {
        return InfosIf([&](const T& task) { return task.Tag() == tag; });
    }
    [[nodiscard]] std::vector<TaskInfo> GetAllTaskInfos() const {
        return InfosIf([](const T&) { return true; });
    }

    /// If an agent's Start throws, its task is dropped, the agent is freed and the exception goes on.
    void Update(float elapseSeconds, float realElapseSeconds) {
        if (m_Paused) {
            return;
        }
        const Ticking ticking(*this);
        ProcessRunningTasks(elapseSeconds, realElapseSeconds);
        ProcessWaitingTasks();
    }

    void Shutdown() {
        RemoveAllTasks();
        while (!m_FreeAgents.empty()) {
            PopFreeAgent().Shutdown();
        }
    }

private:
    /// The negated priority and the number of the arrival.
    using Place = std::pair<std::int64_t, std::uint64_t>;
    using Queue = std::map<Place, Pooled<T>>;
    using Ticket = typename Queue::node_type;

    /// Callbacks change the list of runs under a walk, so a walk goes by their numbers, which only grow.
    struct Run {
        std::uint64_t number;
        Agent* agent;
        Ticket ticket;
    };

    /// While one lives, finished tasks are kept, because an agent's code may still be reading them.
    struct Ticking {
        explicit Ticking(TaskPool& ticked) : pool(ticked) { pool.m_IsTicking = true; }
        Ticking(const Ticking&) = delete;
        Ticking& operator=(const Ticking&) = delete;
        ~Ticking() {
            pool.m_IsTicking = false;
            pool.m_Finished.clear();
        }
        TaskPool& pool;
    };

    void ProcessRunningTasks(float elapseSeconds, float realElapseSeconds) {
        for (std::uint64_t number = 0; const Run* run = RunAfter(number);) {
            number = run->number;
            if (run->ticket.mapped()->Done()) {
                Drop(EndRun(number));
            } else {
                run->agent->Update(elapseSeconds, realElapseSeconds);
            }
        }
    }

    /// The walk goes on with the task that was next before each start, or with whatever took its place if a callback
    /// removed it; it ends when there was none.
    void ProcessWaitingTasks() {
        for (auto current = m_Waiting.begin(); current != m_Waiting.end() && !m_FreeAgents.empty();) {
            const auto next = std::next(current);
            const std::optional<Place> remembered = next != m_Waiting.end() ? std::optional(next->first) : std::nullopt;
            Start(m_Waiting.extract(current));
            if (!remembered) {
                return;
            }
            current = m_Waiting.lower_bound(*remembered);
        }
    }

    void Start(Ticket ticket) {
        T& task = *ticket.mapped();
        Agent& agent = PopFreeAgent();
        const std::uint64_t number = ++m_Runs;
        m_Working.push_back({number, &agent, std::move(ticket)});
        try {
            const StartTaskStatus status = agent.Start(task);
            if (status == StartTaskStatus::HasToWait) {
                m_Waiting.insert(EndRun(number));
            } else if (status != StartTaskStatus::CanResume) {
                Drop(EndRun(number));
            }
        } catch (...) {
            Drop(EndRun(number));
            throw;
        }
    }

    /// Frees the run's agent and returns its task; nothing if a callback has ended the run already.
    Ticket EndRun(std::uint64_t number) {
        const auto found = std::ranges::find(m_Working, number, &Run::number);
        if (found == m_Working.end()) {
            return {};
        }
        Run run = std::move(*found);
        m_Working.erase(found);
        m_FreeAgents.push_back(run.agent);
        run.agent->Reset();
        return std::move(run.ticket);
    }

    void Drop(Ticket ticket) {
        if (m_IsTicking) {
            m_Finished.push_back(std::move(ticket));
        }
    }

    [[nodiscard]] const Run* RunAfter(std::uint64_t number) const {
        const auto found = std::ranges::upper_bound(m_Working, number, {}, &Run::number);
        return found != m_Working.end() ? &*found : nullptr;
    }

    Agent& PopFreeAgent() {
        Agent& agent = *m_FreeAgents.back();
        m_FreeAgents.pop_back();
        return agent;
    }

    template <class Predicate>
    int RemoveIf(Predicate matches) {
        auto count = std::erase_if(m_Waiting, [&](const auto& waiting) { return matches(*waiting.second); });
        for (std::uint64_t number = 0; const Run* run = RunAfter(number);) {
            number = run->number;
            if (matches(*run->ticket.mapped())) {
                Drop(EndRun(number));
                ++count;
            }
        }
        return static_cast<int>(count);
    }

    template <class Predicate>
    [[nodiscard]] std::vector<TaskInfo> InfosIf(Predicate matches) const {
        std::vector<TaskInfo> infos;
        for (const Run& run : m_Working) {
            if (const T& task = *run.ticket.mapped(); matches(task)) {
                infos.emplace_back(task, task.Done() ? TaskStatus::Done : TaskStatus::Doing);
            }
        }
        for (const auto& [place, task] : m_Waiting) {
            if (matches(*task)) {
                infos.emplace_back(*task, TaskStatus::Todo);
            }
        }
        return infos;
    }

    Queue m_Waiting;
    std::vector<Run> m_Working;
    std::vector<Ticket> m_Finished;
    std::vector<Agent*> m_FreeAgents;
    std::vector<std::shared_ptr<Agent>> m_Agents;
    std::uint64_t m_Arrivals = 0;
    std::uint64_t m_Runs = 0;
    bool m_Paused = false;
    bool m_IsTicking = false;
};

} // namespace ZellFramework

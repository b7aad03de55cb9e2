/*
 * Carries actions to the main thread and jobs away from it. Post fills a locked mailbox that the
 * Poll phase empties; each job gets its own thread, which is joined once it is done or when the
 * service ends.
 */
#include "engine/scene/Dispatcher.h"

#include "base/Immortal.h"
#include "engine/scene/DispatchService.h"
#include "engine/scene/Log.h"

#include <mutex>

namespace Engine {
namespace {

/// Outside any service, since other threads may post while the Runtime comes or goes.
class Mailbox {
public:
    void Put(const Base::Action& action) {
        const std::lock_guard lock(m_Mutex);
        m_Actions.push_back(action);
    }
    std::vector<Base::Action> TakeAll() {
        const std::lock_guard lock(m_Mutex);
        return std::exchange(m_Actions, {});
    }

private:
    std::mutex m_Mutex;
    std::vector<Base::Action> m_Actions;
};

} // namespace

DispatchService::~DispatchService() {
    // Clearing the list joins every thread. It has to come first, so that what the last jobs post
    // is dropped too.
    m_Jobs.clear();
    Base::Immortal<Mailbox>().TakeAll();
}

void DispatchService::OnPhase(Phase phase) {
    if (phase != Phase::Poll) {
        return;
    }
    // The lock is free again while these run, so an action may call Post; its action waits for the
    // next Poll.
    for (const Base::Action& action : Base::Immortal<Mailbox>().TakeAll()) {
        Log::Guard(action);
    }
    m_Jobs.remove_if([](const Job& job) { return job.isDone.load(); });
}

void DispatchService::Start(std::function<void()> work) {
    // The thread keeps a reference to its Job, which a std::list never moves.
    Job& job = m_Jobs.emplace_back();
    job.thread = std::jthread([&job, work = std::move(work)] {
        Log::Guard(work);
        job.isDone = true;
    });
}

void Dispatcher::Post(const Base::Action& action) {
    Base::Immortal<Mailbox>().Put(action);
}

void Dispatcher::RunInBackground(std::function<void()> job) {
    Use<DispatchService>().Start(std::move(job));
}

} // namespace Engine

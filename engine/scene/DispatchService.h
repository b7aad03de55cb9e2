#pragma once

#include "engine/scene/Runtime.h"

#include <atomic>
#include <functional>
#include <list>
#include <thread>

namespace Engine {

/// Behind Dispatcher: runs what was posted, and owns the background threads. Private to this module.
class DispatchService final : public Service {
public:
    ~DispatchService() override;

    void OnPhase(Phase phase) override;
    void Start(std::function<void()> work);

private:
    struct Job {
        std::atomic<bool> isDone = false;
        std::jthread thread;
    };

    std::list<Job> m_Jobs;
};

} // namespace Engine

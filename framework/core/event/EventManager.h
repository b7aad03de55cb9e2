/*
 * Puts an EventPool behind the manager interface, so that each tick delivers the queued events.
 * Its mode accepts events without a handler and several handlers per id, but not the same one
 * twice.
 */
#pragma once

#include "framework/core/BaseManager.h"
#include "framework/core/event/EventPool.h"
#include "framework/core/event/IEventManager.h"

namespace ZellFramework {

class EventManager final : public BaseManager, public IEventManager {
public:
    [[nodiscard]] int Priority() const override { return 11; }
    void Update(float, float) override { m_EventPool.Update(); }
    void Shutdown() override { m_EventPool.Shutdown(); }

    [[nodiscard]] EventPool& Pool() const override { return m_EventPool; }

private:
    // Mutable because the const Pool() returns a non-const reference.
    mutable EventPool m_EventPool{EventPoolMode::AllowNoHandler | EventPoolMode::AllowMultiHandler};
};

} // namespace ZellFramework

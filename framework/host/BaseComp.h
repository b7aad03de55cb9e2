#pragma once

#include "base/Signal.h"
#include "engine/scene/Component.h"
#include "framework/core/event/IEventManager.h"

namespace ZellStage::Runtime {

/// The base of the components of the first scene that the whole app reaches through RunTimeFacade.
/// No procedure starts until every one of them is ready.
class BaseComp : public Engine::Component {
public:
    [[nodiscard]] bool IsReady() const { return m_IsReady; }

protected:
    /// Registers the component. An override calls this first.
    void OnCreate() override;
    /// Marks the component ready. An override calls this last, or not at all when it has failed.
    void OnStart() override;

    /// Fires on the event bus with this component as the sender. Without an EventComp the event is dropped.
    template <class Args>
    void Fire(ZellFramework::EventId id, const Args& args) {
        if (ZellFramework::IEventManager* events = Events()) {
            events->Fire(id, this, args);
        }
    }

    /// From now on, fires under `id` whatever a manager's signal raises.
    template <class Args>
    void Refire(Base::Signal<const Args&>& signal, ZellFramework::EventId id) {
        signal.Add(this, [this, id](const Args& args) { Fire(id, args); });
    }

private:
    ZellFramework::IEventManager* Events();

    Base::Ref<ZellFramework::IEventManager> m_Events;
    bool m_IsReady = false;
};

} // namespace ZellStage::Runtime

#pragma once

#include "framework/core/event/EventHandler.h"
#include "framework/core/event/MsgEvent.h"

namespace ZellFramework {

class EventPool;

/// The event bus. Main thread only, except for Fire.
///
///     void Lobby::OnOpened(Base::Object* sender, const OpenUIPanelSuccessEventArgs& e);
///
///     events.Register(MsgEvent::UI::OpenUISuccess, this, &Lobby::OnOpened);
///     events.UnRegister(MsgEvent::UI::OpenUISuccess, this, &Lobby::OnOpened);
///     events.Fire(MsgEvent::GM::LoadCacheAssetSuccess, this, LoadCacheAssetSuccessEventArgs{name, asset});
///
/// Handlers run in the order of registration and may register, unregister and fire. One whose owner is gone is skipped.
class IEventManager {
public:
    virtual ~IEventManager() = default;

    [[nodiscard]] int GetEventHandlerCount(EventId id) const;
    [[nodiscard]] bool Check(EventId id, const EventHandler& handler) const;

    /// Throws if this very handler is registered for the id already.
    void Register(EventId id, const EventHandler& handler);
    template <class Owner, class Callable>
    void Register(EventId id, Owner* owner, Callable methodOrLambda) {
        Register(id, EventHandler(owner, std::move(methodOrLambda)));
    }

    /// A handler that is not registered is only logged.
    void UnRegister(EventId id, const EventHandler& handler);
    template <class Owner, class Method>
    void UnRegister(EventId id, Owner* owner, Method method) {
        UnRegister(id, EventHandler(owner, method));
    }
    /// Removes every handler of that owner, lambdas included, under every id.
    void UnRegisterAll(const Base::Object* owner);

    /// Takes the events that have no handler of their own.
    void SetDefaultHandler(const EventHandler& handler);

    /// Queues a copy of `args` for the next tick, or for the running one when a handler fires. Any thread.
    template <class Args>
    void Fire(EventId id, Base::Object* sender, const Args& args) {
        FirePooled(id, sender, PooledEventArgs<Args>::Create(args));
    }
    /// Dispatches inside the call.
    template <class Args>
    void FireNow(EventId id, Base::Object* sender, const Args& args) {
        FirePooledNow(id, sender, PooledEventArgs<Args>::Create(args));
    }

    /// What the operations above act on.
    [[nodiscard]] virtual EventPool& Pool() const = 0;

private:
    void FirePooled(EventId id, Base::Object* sender, Pooled<BaseEventArgs> args);
    void FirePooledNow(EventId id, Base::Object* sender, Pooled<BaseEventArgs> args);
};

} // namespace ZellFramework

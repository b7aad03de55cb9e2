/*
 * Forwards the bus operations to the EventPool that the virtual Pool() returns, with the typed
 * EventId unwrapped to its plain int. Nothing is stored here, so an implementation has only Pool()
 * to supply. Callers reach the two private methods through the header's Fire and FireNow
 * templates, which have wrapped the args in a pooled object by then.
 */
#include "framework/core/event/IEventManager.h"

#include "framework/core/event/EventPool.h"

namespace ZellFramework {

int IEventManager::GetEventHandlerCount(EventId id) const {
    return Pool().GetEventHandlerCount(id.value);
}

bool IEventManager::Check(EventId id, const EventHandler& handler) const {
    return Pool().Check(id.value, handler);
}

void IEventManager::Register(EventId id, const EventHandler& handler) {
    Pool().Register(id.value, handler);
}

void IEventManager::UnRegister(EventId id, const EventHandler& handler) {
    Pool().UnRegister(id.value, handler);
}

void IEventManager::UnRegisterAll(const Base::Object* owner) {
    Pool().UnRegisterAll(owner);
}

void IEventManager::SetDefaultHandler(const EventHandler& handler) {
    Pool().SetDefaultHandler(handler);
}

// The handle is moved, not copied, so from here on the pool has the args.
void IEventManager::FirePooled(EventId id, Base::Object* sender, Pooled<BaseEventArgs> args) {
    Pool().Fire(id.value, sender, std::move(args));
}

void IEventManager::FirePooledNow(EventId id, Base::Object* sender, Pooled<BaseEventArgs> args) {
    Pool().FireNow(id.value, sender, std::move(args));
}

} // namespace ZellFramework

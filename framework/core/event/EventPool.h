#pragma once

#include "base/Ref.h"
#include "framework/core/collections/ZellMultiDictionary.h"
#include "framework/core/event/EventHandler.h"

#include <mutex>
#include <vector>

namespace ZellFramework {

/// Flags, joined with `|`.
enum class EventPoolMode : std::uint8_t {
    Default = 0,
    AllowNoHandler = 1,
    AllowMultiHandler = 2,
    AllowDuplicateHandler = 4,
};

constexpr EventPoolMode operator|(EventPoolMode a, EventPoolMode b) {
    return static_cast<EventPoolMode>(static_cast<int>(a) | static_cast<int>(b));
}

/// The handlers and the queue behind IEventManager, which documents the operations.
class EventPool {
public:
    explicit EventPool(EventPoolMode mode) : m_EventPoolMode(mode) {}

    [[nodiscard]] int GetEventHandlerCount(int id) const;
    [[nodiscard]] bool Check(int id, const EventHandler& handler) const;
    void Register(int id, const EventHandler& handler);
    void UnRegister(int id, const EventHandler& handler);
    void UnRegisterAll(const Base::Object* owner);
    void SetDefaultHandler(const EventHandler& handler) { m_DefaultHandler = handler; }

    void Fire(int id, Base::Object* sender, Pooled<BaseEventArgs> args);
    void FireNow(int id, Base::Object* sender, Pooled<BaseEventArgs> args);

    /// Dispatches until the queue is empty. If a handler throws, the events behind it wait for the next call.
    void Update();
    void ClearWaitingEvents();
    void Shutdown();

private:
    using Node = ZellLinkedList<EventHandler>::Node;

    struct Event {
        int id;
        Base::Ref<Base::Object> sender;
        Pooled<BaseEventArgs> args;
    };
    class Dispatching;

    [[nodiscard]] bool Allows(EventPoolMode flag) const { return (m_EventPoolMode | flag) == m_EventPoolMode; }
    void Dispatch(const Event& event);
    void Remove(int id, Node node);
    template <class Predicate>
    void RemoveIf(Predicate matches);

    const EventPoolMode m_EventPoolMode;
    ZellMultiDictionary<int, EventHandler> m_Handlers;
    EventHandler m_DefaultHandler;

    std::vector<Node> m_Cursors;         ///< The handler that each running dispatch calls next.
    std::vector<EventHandler> m_Removed; ///< Removed during a dispatch, and so perhaps still running.

    std::recursive_mutex m_QueueLock;
    std::vector<Event> m_WaitingEvents;
    std::size_t m_Dispatched = 0; ///< How many at the front of the queue have been taken.
};

} // namespace ZellFramework

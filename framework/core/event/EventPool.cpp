/*
 * Delivers events to the handlers registered under their id, at once through FireNow or from a
 * queue that Fire fills and Update drains. Both paths end in Dispatch, which keeps the handler it
 * will call next in m_Cursors, one entry per running dispatch. Removals go through Remove, which
 * corrects those cursors, so a handler may unregister itself or others while it runs. The lock
 * covers the queue; registration and FireNow do not take it.
 */
#include "framework/core/event/EventPool.h"

#include "framework/core/ZellLog.h"

namespace ZellFramework {
namespace {

/// The next handler of the same run, or Node() after the last. Only a run's terminal node holds an empty handler.
template <class Node>
Node After(Node node) {
    ++node;
    return node->Get() != nullptr ? node : Node();
}

} // namespace

/// Gives one dispatch its place among the cursors, for as long as it runs.
class EventPool::Dispatching {
public:
    Dispatching(EventPool& pool, Node first) : m_Pool(pool) { pool.m_Cursors.emplace_back(first); }
    Dispatching(const Dispatching&) = delete;
    Dispatching& operator=(const Dispatching&) = delete;
    ~Dispatching() {
        // Dispatches nest when a handler calls FireNow, so only the end of the outermost one
        // releases the removed handlers. As a destructor, this also runs when a handler throws.
        m_Pool.m_Cursors.pop_back();
        if (m_Pool.m_Cursors.empty()) {
            m_Pool.m_Removed.clear();
        }
    }

private:
    EventPool& m_Pool;
};

template <class Predicate>
void EventPool::RemoveIf(Predicate matches) {
    // Collected first, since removing changes the runs and the map being walked.
    std::vector<std::pair<int, Node>> found;
    for (const auto& [id, handlers] : m_Handlers) {
        for (auto node = handlers.begin(); node != handlers.end(); ++node) {
            if (matches(*node->Get())) {
                found.emplace_back(id, node);
            }
        }
    }
    for (const auto& [id, node] : found) {
        Remove(id, node);
    }
}

int EventPool::GetEventHandlerCount(int id) const {
    const auto handlers = m_Handlers[id];
    return static_cast<int>(std::count_if(handlers.begin(), handlers.end(),
                                          [](const EventHandler& handler) { return handler.Get()->IsAlive(); }));
}

bool EventPool::Check(int id, const EventHandler& handler) const {
    Require(handler.Get(), "事件处理函数为null");
    return m_Handlers.Contains(id, handler);
}

void EventPool::Register(int id, const EventHandler& handler) {
    Require(handler.Get(), "参数[处理事件函数]为空！");
    // Swept first, so that a handler whose owner has gone does not occupy the one place an id has
    // without AllowMultiHandler.
    RemoveIf([](const EventHandler::Target& target) { return !target.IsAlive(); });
    if (m_Handlers.Contains(id)) {
        Require(Allows(EventPoolMode::AllowMultiHandler), "该事件 '{0}' 不允许存在多个处理函数", id);
        Require(Allows(EventPoolMode::AllowDuplicateHandler) || !Check(id, handler),
                "该事件 '{0}' 不允许存在重复的处理函数", id);
    }
    m_Handlers.Add(id, handler);
}

void EventPool::UnRegister(int id, const EventHandler& handler) {
    Require(handler.Get(), "参数[处理事件函数]为空！");
    const auto handlers = m_Handlers[id];
    const Node node = std::find(handlers.begin(), handlers.end(), handler);
    if (node == handlers.end()) {
        ZellLog::Debug("该事件 '{0}' 不存在要取消订阅的处理函数", id);
        return;
    }
    Remove(id, node);
}

void EventPool::UnRegisterAll(const Base::Object* owner) {
    RemoveIf([&](const EventHandler::Target& target) { return target.IsOwnedBy(owner); });
}

void EventPool::Remove(int id, Node node) {
    // With A, B, C registered, if A removes B while running, the cursor moves from B to C. This
    // must precede the unlinking, which loses the successor.
    std::ranges::replace(m_Cursors, node, After(node));
    if (!m_Cursors.empty()) {
        // The copy shares the target, so a handler that unregisters itself outlives its own call.
        m_Removed.push_back(*node);
    }
    m_Handlers.Remove(id, node);
}

void EventPool::Fire(int id, Base::Object* sender, Pooled<BaseEventArgs> args) {
    Require(args, "[事件参数]为null");
    const std::lock_guard lock(m_QueueLock);
    m_WaitingEvents.push_back({id, sender, std::move(args)});
}

void EventPool::FireNow(int id, Base::Object* sender, Pooled<BaseEventArgs> args) {
    Require(args, "[事件参数]为null");
    Dispatch({id, sender, std::move(args)});
}

void EventPool::Update() {
    // Held throughout, so that another thread cannot keep one tick going for ever.
    const std::lock_guard lock(m_QueueLock);
    while (m_Dispatched < m_WaitingEvents.size()) {
        // Moved out because a handler may call Fire under the recursive lock, and the growing
        // vector may relocate its elements. The index advances before the call: if the second of
        // three events throws, the next Update starts at the third.
        const Event event = std::move(m_WaitingEvents[m_Dispatched++]);
        Dispatch(event);
    }
    m_WaitingEvents.clear();
    m_Dispatched = 0;
}

void EventPool::Dispatch(const Event& event) {
    const auto handlers = m_Handlers[event.id];
    if (handlers.IsValid()) {
        const Dispatching dispatching(*this, handlers.First());
        for (Node node = handlers.First(); node != Node(); node = m_Cursors.back()) {
            m_Cursors.back() = After(node);
            node->Get()->Call(event.sender, *event.args);
        }
    } else if (const EventHandler fallback = m_DefaultHandler; fallback.Get() != nullptr) {
        fallback.Get()->Call(event.sender, *event.args);
    } else {
        Require(Allows(EventPoolMode::AllowNoHandler), "该事件 '{0}' 没有对应处理函数", event.id);
    }
}

void EventPool::ClearWaitingEvents() {
    const std::lock_guard lock(m_QueueLock);
    m_WaitingEvents.clear();
    // Reset with the queue, so that a handler clearing it during Update ends that loop at 0 < 0.
    m_Dispatched = 0;
}

void EventPool::Shutdown() {
    ClearWaitingEvents();
    // Removing one by one leads the cursor of a running dispatch to Node(), which ends it after
    // the current handler.
    RemoveIf([](const EventHandler::Target&) { return true; });
    m_DefaultHandler = nullptr;
}

} // namespace ZellFramework

#pragma once

#include "base/Delegate.h"

#include <memory>
#include <vector>

namespace Base {

/// A notification with any number of handlers, called in the order in which they were added. One thread.
///
///     button.Clicked.Add(this, &Panel::OnClick);
///     button.Clicked.Remove(this, &Panel::OnClick);
///
/// While it is being raised, handlers may do anything: one that is added waits for the next raise, one that is
/// removed is not called, and clearing or destroying the signal ends the raise. A handler whose owner is gone is
/// skipped. Raising allocates nothing. An exception from a handler ends the raise and reaches the raiser.
template <class... Args>
class Signal {
public:
    using Handler = Delegate<void(Args...)>;

    Signal() = default;
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;
    ~Signal() { Clear(); }

    /// False, and nothing changes, when the handler is empty or is there already.
    bool Add(const Handler& handler) {
        if (!handler || Contains(handler)) {
            return false;
        }
        if (!m_List) {
            m_List = std::make_shared<List>();
        }
        m_List->Sweep();
        m_List->handlers.push_back(handler);
        return true;
    }
    template <class Owner, class Callable>
    bool Add(Owner* owner, Callable&& methodOrLambda) {
        return Add(Handler(owner, std::forward<Callable>(methodOrLambda)));
    }

    /// False when the handler was not there.
    bool Remove(const Handler& handler) {
        return RemoveIf([&](const Handler& other) { return other == handler; });
    }
    template <class Owner, class Method>
    bool Remove(Owner* owner, Method method) {
        return Remove(Handler(owner, method));
    }

    /// Removes every handler of that owner, lambdas included.
    template <class Owner>
    void RemoveAll(const Owner* owner) {
        RemoveIf([&](const Handler& other) { return other.IsOwnedBy(owner); });
    }

    void Clear() {
        RemoveIf([](const Handler&) { return true; });
    }

    [[nodiscard]] bool Contains(const Handler& handler) const {
        return CountIf([&](const Handler& other) { return other == handler; }) > 0;
    }
    [[nodiscard]] std::size_t Count() const {
        return CountIf([](const Handler&) { return true; });
    }
    [[nodiscard]] bool IsEmpty() const { return Count() == 0; }

    void Raise(Args... args) const {
        if (!m_List) {
            return;
        }
        const Raising raising(m_List);
        const std::size_t count = raising.list->handlers.size();
        for (std::size_t i = 0; i < count; ++i) {
            raising.list->handlers[i](args...);
        }
    }

private:
    /// Shared with every raise under way. Removal only empties an entry, so that their indices hold.
    struct List {
        std::vector<Handler> handlers;
        int raises = 0;

        void Sweep() {
            if (raises == 0) {
                std::erase_if(handlers, [](const Handler& handler) { return !handler; });
            }
        }
    };

    struct Raising {
        explicit Raising(std::shared_ptr<List> shared) : list(std::move(shared)) { ++list->raises; }
        Raising(const Raising&) = delete;
        Raising& operator=(const Raising&) = delete;
        ~Raising() { --list->raises; }

        std::shared_ptr<List> list;
    };

    template <class Predicate>
    bool RemoveIf(Predicate matches) {
        bool removed = false;
        for (std::size_t i = 0; m_List && i < m_List->handlers.size(); ++i) {
            if (matches(m_List->handlers[i])) {
                // The closure dies after the entry is empty, in case its destructor comes back here.
                const Handler dropped = std::exchange(m_List->handlers[i], Handler());
                removed = removed || static_cast<bool>(dropped);
            }
        }
        return removed;
    }

    template <class Predicate>
    [[nodiscard]] std::size_t CountIf(Predicate matches) const {
        std::size_t count = 0;
        for (std::size_t i = 0; m_List && i < m_List->handlers.size(); ++i) {
            count += m_List->handlers[i] && matches(m_List->handlers[i]) ? 1 : 0;
        }
        return count;
    }

    std::shared_ptr<List> m_List;
};

} // namespace Base

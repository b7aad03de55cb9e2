#pragma once

#include "base/Object.h"

#include <array>
#include <cstddef>
#include <cstring>
#include <memory>
#include <utility>

namespace Base {

/// Names one object whichever of its bases the pointer has.
template <class T>
[[nodiscard]] const void* IdentityOf(const T* pointer) {
    if constexpr (std::is_polymorphic_v<T>) {
        return dynamic_cast<const void*>(pointer);
    } else {
        return pointer;
    }
}

template <class Signature>
class Delegate;

/// A callback that can be compared and that knows its owner:
///
///     Delegate<void(int)> a{this, &Panel::OnChosen};      // equal to any other made from the same pair
///     Delegate<void(int)> b{this, [this](int i) { ... }}; // equal only to its copies
///     Delegate<void(int)> c = [](int i) { ... };          // has no owner
///
/// When the owner is an Object and is gone, the delegate reads as empty. Calling an empty one does nothing and
/// returns R(). It may be reassigned or destroyed during its own call. Copying allocates nothing.
template <class R, class... Args>
class Delegate<R(Args...)> {
public:
    Delegate() = default;
    Delegate(std::nullptr_t) {}

    template <class Owner, class Method, class Class>
        requires std::is_invocable_r_v<R, Method Class::*, Owner*, Args...>
    Delegate(Owner* owner, Method Class::* method)
        : m_Target(const_cast<Class*>(static_cast<const Class*>(owner))),
          m_Owner(IdentityOf(owner)),
          m_Lifetime(LifetimeOf(owner)) {
        Store(method);
        m_Thunk = [](void* target, Code code, Args... args) -> R {
            return static_cast<R>(
                (static_cast<Class*>(target)->*Load<Method Class::*>(code))(std::forward<Args>(args)...));
        };
    }

    template <class Callable, class Stored = std::decay_t<Callable>>
        requires(!std::is_same_v<Stored, Delegate> && !std::is_member_pointer_v<Stored> &&
                 std::is_invocable_r_v<R, Stored&, Args...>)
    Delegate(Callable&& callable) {
        if constexpr (std::is_pointer_v<Stored>) {
            Store<Stored>(callable);
            m_Thunk = [](void*, Code code, Args... args) -> R {
                return static_cast<R>(Load<Stored>(code)(std::forward<Args>(args)...));
            };
        } else {
            m_Closure = std::make_shared<Stored>(std::forward<Callable>(callable));
            m_Target = m_Closure.get();
            m_Thunk = [](void* target, Code, Args... args) -> R {
                return static_cast<R>((*static_cast<Stored*>(target))(std::forward<Args>(args)...));
            };
        }
    }

    template <class Owner, class Callable>
        requires(!std::is_member_pointer_v<std::decay_t<Callable>> &&
                 std::is_invocable_r_v<R, std::decay_t<Callable>&, Args...>)
    Delegate(const Owner* owner, Callable&& callable) : Delegate(std::forward<Callable>(callable)) {
        m_Owner = IdentityOf(owner);
        m_Lifetime = LifetimeOf(owner);
    }

    // No moves: a delegate that was moved from would still point into the closure that it gave away.
    Delegate(const Delegate&) = default;
    Delegate& operator=(const Delegate&) = default;
    ~Delegate() = default;

    explicit operator bool() const { return m_Thunk != nullptr && m_Lifetime.IsAlive(); }

    R operator()(Args... args) const {
        if (!*this) {
            return R();
        }
        const std::shared_ptr<void> running = m_Closure;
        return m_Thunk(m_Target, m_Code, std::forward<Args>(args)...);
    }

    bool operator==(const Delegate& other) const {
        return m_Target == other.m_Target && m_Code == other.m_Code && m_Lifetime == other.m_Lifetime;
    }

    template <class Owner>
    [[nodiscard]] bool IsOwnedBy(const Owner* owner) const {
        return m_Owner != nullptr && m_Owner == IdentityOf(owner);
    }

private:
    /// The bytes of a function or method pointer.
    using Code = std::array<std::uintptr_t, 2>;

    template <class Pointer>
    void Store(Pointer pointer) {
        static_assert(sizeof(Pointer) <= sizeof(Code));
        std::memcpy(m_Code.data(), static_cast<const void*>(&pointer), sizeof(Pointer));
    }
    template <class Pointer>
    static Pointer Load(const Code& code) {
        Pointer pointer{};
        std::memcpy(static_cast<void*>(&pointer), code.data(), sizeof(Pointer));
        return pointer;
    }

    R (*m_Thunk)(void*, Code, Args...) = nullptr;
    void* m_Target = nullptr;
    Code m_Code{};
    std::shared_ptr<void> m_Closure;
    const void* m_Owner = nullptr;
    Lifetime m_Lifetime;
};

/// The commonest callback.
using Action = Delegate<void()>;

} // namespace Base

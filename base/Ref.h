#pragma once

#include "base/Object.h"

#include <cstddef>
#include <typeinfo>

namespace Base {

/// Throws the Error that says which type's handle was empty.
[[noreturn]] void ThrowNoObject(const std::type_info& pointerType);

/// A weak handle, for any Object kept past the current call. Once the object is destroyed it reads as null;
/// `->` and `*` then throw. It converts to and from T*, so it is tested, compared and passed like a pointer.
///
/// T may be an interface of an Object, and need be complete only where a handle is made from a pointer.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : m_Object(object), m_Lifetime(LifetimeOf(object)) {
        static_assert(std::is_polymorphic_v<T>, "only an Object, or an interface of one, can be tracked");
    }
    template <class U>
        requires(!std::is_same_v<U, T> && std::is_convertible_v<U*, T*>)
    Ref(const Ref<U>& other) : Ref(other.Get()) {}

    [[nodiscard]] T* Get() const noexcept { return m_Lifetime.IsAlive() ? m_Object : nullptr; }
    operator T*() const noexcept { return Get(); }

    T* operator->() const {
        T* object = Get();
        if (object == nullptr) {
            ThrowNoObject(typeid(T*));
        }
        return object;
    }
    T& operator*() const { return *operator->(); }

private:
    T* m_Object = nullptr;
    Lifetime m_Lifetime;
};

} // namespace Base

#pragma once

#include <cstddef>
#include <memory>

namespace Base {

/// The process's one T, made on first use and never destroyed, so that the order of static destructors cannot matter.
template <class T>
T& Immortal() {
    alignas(T) static std::byte storage[sizeof(T)];
    static T* const instance = std::construct_at(reinterpret_cast<T*>(storage));
    return *instance;
}

} // namespace Base

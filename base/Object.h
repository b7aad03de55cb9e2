#pragma once

#include <atomic>
#include <cstdint>
#include <type_traits>

namespace Base {

class Type;

/// Tells whether one object still lives, without touching it: a slot that is never freed, and the generation that
/// the slot had when the object held it. The stuff that Ref, Delegate and UserData are made of.
class Lifetime {
public:
    struct Slot {
        std::atomic<std::uint64_t> generation{0};
        Slot* nextFree = nullptr;
    };

    /// The lifetime of something that is not tracked: always alive.
    Lifetime() = default;

    [[nodiscard]] bool IsAlive() const noexcept {
        return m_Slot == nullptr || m_Slot->generation.load(std::memory_order_relaxed) == m_Generation;
    }
    bool operator==(const Lifetime&) const = default;

private:
    friend class Object;
    Lifetime(const Slot* slot, std::uint64_t generation) : m_Slot(slot), m_Generation(generation) {}

    const Slot* m_Slot = nullptr;
    std::uint64_t m_Generation = 0;
};

/// The root of everything that has an identity: it can be created by type name, held by Ref and UserData, and own
/// handlers that stop being called when it goes. Interfaces do not derive from it; their implementations do.
///
/// Make handles to an object on the thread that owns it.
class Object {
public:
    Object() = default;
    /// A copy is another object: handles to the original do not follow it.
    Object(const Object&) noexcept {}
    Object& operator=(const Object&) noexcept { return *this; } // NOLINT(bugprone-unhandled-self-assignment)
    virtual ~Object();

    /// The most derived type.
    [[nodiscard]] Type GetType() const;

    [[nodiscard]] Lifetime GetLifetime() const;

protected:
    /// Ends the object's life ahead of its memory: every handle, old or new, reads as none from here on.
    void Expire() noexcept;

    /// Starts another life in the same memory, as a pool does: handles made so far read as none.
    void Renew() noexcept;

private:
    mutable Lifetime::Slot* m_Slot = nullptr; ///< Taken when the first handle is made.
    bool m_Expired = false;
};

/// The Object behind a pointer, even one to an interface; null when there is none.
template <class T>
[[nodiscard]] const Object* AsObject(const T* pointer) {
    if constexpr (std::is_convertible_v<const T*, const Object*>) {
        return pointer;
    } else if constexpr (std::is_polymorphic_v<T>) {
        return dynamic_cast<const Object*>(pointer);
    } else {
        return nullptr;
    }
}

/// The lifetime of the Object behind a pointer; untracked when there is none.
template <class T>
[[nodiscard]] Lifetime LifetimeOf(const T* pointer) {
    const Object* object = AsObject(pointer);
    return object != nullptr ? object->GetLifetime() : Lifetime();
}

} // namespace Base

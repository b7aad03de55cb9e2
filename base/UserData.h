#pragma once

#include "base/Ref.h"

#include <memory>
#include <typeinfo>

namespace Base {

/// "Any object", handed through a request and given back with its result. Compared by identity and checked by type.
///
///     Open(name, this);                             // an Object, held weakly: none once it is destroyed
///     Open(name, std::make_shared<DialogParams>()); // a record, kept alive
///     Open(name, UserData::Box(42));                // a value, copied into a record of its own
///     if (auto* params = userData.As<DialogParams>()) ...
///
/// An Object is found under any of its bases and interfaces; anything else only under its exact type.
class UserData {
public:
    UserData() = default;
    UserData(std::nullptr_t) {}

    template <class T>
        requires std::is_polymorphic_v<T>
    UserData(T* object) : m_Address(const_cast<std::remove_const_t<T>*>(object)), m_Type(&typeid(T)) {
        if (const Object* root = AsObject(object)) {
            m_Address = const_cast<Object*>(root);
            m_Type = &typeid(Object);
            m_Lifetime = root->GetLifetime();
        }
    }

    template <class T>
    UserData(const Ref<T>& object) : UserData(object.Get()) {}

    template <class T>
    UserData(std::shared_ptr<T> record)
        : m_Address(const_cast<std::remove_const_t<T>*>(record.get())), m_Type(&typeid(T)) {
        if (const Object* root = AsObject(record.get())) {
            m_Address = const_cast<Object*>(root);
            m_Type = &typeid(Object);
        }
        m_Owner = std::move(record);
    }

    template <class T>
    [[nodiscard]] static UserData Box(T value) {
        return std::make_shared<T>(std::move(value));
    }

    // No moves: one that was moved from would still point at the record that it gave away.
    UserData(const UserData&) = default;
    UserData& operator=(const UserData&) = default;
    ~UserData() = default;

    explicit operator bool() const { return Address() != nullptr; }
    bool operator==(const UserData& other) const { return Address() == other.Address(); }

    /// Null when it holds nothing, or something else.
    template <class T>
    [[nodiscard]] T* As() const {
        void* address = Address();
        if (address == nullptr) {
            return nullptr;
        }
        if constexpr (std::is_polymorphic_v<T>) {
            if (*m_Type == typeid(Object)) {
                return dynamic_cast<T*>(static_cast<Object*>(address));
            }
        }
        return *m_Type == typeid(T) ? static_cast<T*>(address) : nullptr;
    }

    /// Like As, but throws an Error that names both types.
    template <class T>
    [[nodiscard]] T& Cast() const {
        T* value = As<T>();
        if (value == nullptr) {
            ThrowBadCast(typeid(T));
        }
        return *value;
    }

    /// A share in the record; null for another type and for an object that is held weakly.
    template <class T>
    [[nodiscard]] std::shared_ptr<T> Share() const {
        T* value = m_Owner ? As<T>() : nullptr;
        return value != nullptr ? std::shared_ptr<T>(m_Owner, value) : nullptr;
    }

    /// The most derived type of what it holds; no type for none.
    [[nodiscard]] Type HeldType() const;

    /// The identity, fit for a key; null for none.
    [[nodiscard]] void* Address() const { return m_Lifetime.IsAlive() ? m_Address : nullptr; }

private:
    [[noreturn]] void ThrowBadCast(const std::type_info& wanted) const;

    void* m_Address = nullptr;
    const std::type_info* m_Type = nullptr; ///< What m_Address points at.
    std::shared_ptr<const void> m_Owner;
    Lifetime m_Lifetime;
};

} // namespace Base

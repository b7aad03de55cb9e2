#pragma once

#include "base/Object.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace Base {

/// A C++ type as a value: cheap to copy, compare and hash. Any type has one, registered or not. Any thread.
class Type {
public:
    /// No type. It has empty names and derives from nothing.
    Type() = default;

    template <class T>
    [[nodiscard]] static Type Of() {
        static const Type type = Of(typeid(T));
        return type;
    }
    [[nodiscard]] static Type Of(const std::type_info& info);

    explicit operator bool() const { return m_Record != nullptr; }
    bool operator==(const Type&) const = default;

    /// With its namespaces, joined by dots: "ZellStage.Runtime.EventComp".
    [[nodiscard]] const std::string& FullName() const;
    /// Without them: "EventComp".
    [[nodiscard]] const std::string& Name() const;
    [[nodiscard]] const std::string& ToString() const { return FullName(); }

    /// True for the type itself, its base classes and the interfaces that it implements.
    [[nodiscard]] bool DerivesFrom(Type base) const;
    template <class T>
    [[nodiscard]] bool DerivesFrom() const {
        return DerivesFrom(Of<T>());
    }

    /// Known only for a registered type; false otherwise.
    [[nodiscard]] bool IsAbstract() const;
    /// True for a registered Object that can be made without arguments.
    [[nodiscard]] bool CanCreate() const;

    /// A new instance. Throws unless CanCreate() and the type derives from T.
    template <class T = Object>
    [[nodiscard]] std::unique_ptr<T> Create() const {
        return std::unique_ptr<T>(dynamic_cast<T*>(CreateAs(Of<T>()).release()));
    }

    [[nodiscard]] std::size_t Hash() const { return std::hash<const void*>()(m_Record); }

    struct Record;

private:
    friend class TypeRegistry;
    explicit Type(const Record* record) : m_Record(record) {}
    [[nodiscard]] std::unique_ptr<Object> CreateAs(Type base) const;

    const Record* m_Record = nullptr;
};

/// The types that files and settings may name. Each layer fills it from one function that `main` calls;
/// registering a type again changes nothing. It holds no instance, so it outlives a restart.
class TypeRegistry {
public:
    template <class... Ts>
    static void Register() {
        (Add(typeid(Ts), FactoryOf<Ts>(), std::is_abstract_v<Ts>), ...);
    }

    /// By full name; no type when it is not registered.
    [[nodiscard]] static Type Find(std::string_view fullName);

    /// The type derived from `base` with that full name, or else the only one with that short name.
    /// Throws when several share the short name.
    [[nodiscard]] static Type FindDerived(Type base, std::string_view name);

    /// In the order of registration.
    [[nodiscard]] static std::vector<Type> All();

    using Factory = std::unique_ptr<Object> (*)();

private:
    template <class T>
    static Factory FactoryOf() {
        if constexpr (std::is_convertible_v<T*, Object*> && std::is_default_constructible_v<T>) {
            return []() -> std::unique_ptr<Object> { return std::make_unique<T>(); };
        } else {
            return nullptr;
        }
    }
    static void Add(const std::type_info& info, Factory factory, bool isAbstract);
};

} // namespace Base

template <>
struct std::hash<Base::Type> {
    std::size_t operator()(const Base::Type& type) const noexcept { return type.Hash(); }
};

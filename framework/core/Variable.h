#pragma once

#include "base/Format.h"
#include "base/UserData.h"
#include "framework/core/ReferencePool.h"

#include <optional>

namespace ZellFramework {

/// A pooled value on a state machine's blackboard.
class Variable : public IReference {
public:
    /// The type of the value.
    [[nodiscard]] virtual Base::Type Type() const = 0;
    /// A boxed copy.
    [[nodiscard]] virtual Base::UserData GetValue() const = 0;
    /// From a box of the value's type, or else it throws; none stores the default.
    virtual void SetValue(const Base::UserData& value) = 0;
    /// "<Null>" for none, and the type's name for a value that has no text.
    [[nodiscard]] virtual std::string ToString() const = 0;
};

template <class T>
class TypedVariable final : public Variable {
public:
    using ValueType = T;

    [[nodiscard]] static Pooled<TypedVariable> Create(T value) {
        Pooled<TypedVariable> variable = ReferencePool::Acquire<TypedVariable>();
        variable->Value = std::move(value);
        return variable;
    }

    [[nodiscard]] Base::Type Type() const override { return Base::Type::Of<T>(); }
    [[nodiscard]] Base::UserData GetValue() const override { return Base::UserData::Box(Value); }
    void SetValue(const Base::UserData& value) override { Value = value ? value.Cast<T>() : T(); }
    void Clear() override { Value = T(); }

    [[nodiscard]] std::string ToString() const override {
        if constexpr (std::is_class_v<T> && std::is_constructible_v<bool, const T&>) {
            if (!Value) {
                return "<Null>";
            }
        }
        if constexpr (std::is_arithmetic_v<T> || std::is_same_v<T, std::optional<std::string>> ||
                      requires { Value.ToString(); }) {
            return Base::Format("{0}", Value);
        } else {
            return Type().FullName();
        }
    }

    T Value{};
};

// Those that hold the engine's types are in framework/host/Variables.h.
using VarBool = TypedVariable<bool>;
using VarByte = TypedVariable<std::uint8_t>;
using VarBytes = TypedVariable<std::vector<std::uint8_t>>;
using VarChar = TypedVariable<char16_t>;
using VarChars = TypedVariable<std::vector<char16_t>>;
using VarDouble = TypedVariable<double>;
using VarFloat = TypedVariable<float>;
using VarInt16 = TypedVariable<std::int16_t>;
using VarInt32 = TypedVariable<std::int32_t>;
using VarInt64 = TypedVariable<std::int64_t>;
using VarLong = VarInt64;
using VarShort = VarInt16;
using VarString = TypedVariable<std::optional<std::string>>;
using VarType = TypedVariable<Base::Type>;
using VarUInt = TypedVariable<std::uint32_t>;
template <class T>
using VarObject = TypedVariable<std::shared_ptr<T>>;

} // namespace ZellFramework

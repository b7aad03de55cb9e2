#pragma once

#include "base/EnumName.h"
#include "base/Error.h"
#include "base/Value.h"

#include <array>
#include <limits>
#include <map>
#include <optional>

namespace Base {

/// How values are read. The engine derives from it to resolve references and assets.
class FieldContext {
public:
    enum class Mode {
        /// For files that we author: an unknown member or a value of the wrong kind is an error.
        Strict,
        /// For what peers send: unknown members are ignored, null leaves a field alone, and numbers and texts
        /// stand in for each other.
        Lenient,
    };

    explicit FieldContext(Mode mode = Mode::Strict) : m_Mode(mode) {}
    virtual ~FieldContext() = default;

    [[nodiscard]] bool IsLenient() const { return m_Mode == Mode::Lenient; }

private:
    Mode m_Mode;
};

/// Converts one C++ type from and to a Value. Specialise it to give another type a form:
///
///     static void Read(const Value& value, T& result, FieldContext& context);
///     static Value Write(const T& source, FieldContext& context);
template <class T>
struct Codec;

/// Visits a record's fields, to read them or to write them. A type lists them once:
///
///     void DeclareFields(Base::Fields& fields) {
///         fields("speed", m_Speed);
///         fields("targets", m_Targets);
///     }
///
/// A field may be a bool, a number, a text, an enum (by name), a Value, another record, an optional, vector or array
/// of those, a std::map from texts to those, or whatever has a Codec. One that the source lacks keeps what it had.
class Fields {
public:
    /// Reads from a map. Call Finish afterwards.
    Fields(const Value& source, FieldContext& context);
    /// Writes; take the result with Written.
    explicit Fields(FieldContext& context);

    template <class T>
    void operator()(std::string_view name, T& field) {
        Visit(
            name, &field,
            [](const Value& value, void* to, FieldContext& context) {
                Codec<T>::Read(value, *static_cast<T*>(to), context);
            },
            [](const void* from, FieldContext& context) {
                return Codec<T>::Write(*static_cast<const T*>(from), context);
            });
    }

    [[nodiscard]] bool IsReading() const { return m_Source != nullptr; }
    /// While reading: whether the source has that member. For a shorthand that sets several fields.
    [[nodiscard]] bool Has(std::string_view name) const { return IsReading() && m_Source->Find(name) != nullptr; }
    [[nodiscard]] FieldContext& Context() const { return m_Context; }

    /// In strict mode, throws for a member of the source that no field took.
    void Finish() const;
    [[nodiscard]] Value Written() && { return std::move(m_Written); }

private:
    using Reader = void (*)(const Value&, void*, FieldContext&);
    using Writer = Value (*)(const void*, FieldContext&);
    void Visit(std::string_view name, void* field, Reader read, Writer write);

    FieldContext& m_Context;
    const Value* m_Source = nullptr;
    std::vector<bool> m_Taken;
    Value m_Written;
};

template <class T>
concept Record = requires(T record, Fields& fields) { record.DeclareFields(fields); };

/// Throws an Error that names the field at fault: "items: [2]: size: expected a number but got a list".
template <class T>
[[nodiscard]] T FromValue(const Value& value, FieldContext::Mode mode) {
    FieldContext context(mode);
    T result{};
    Codec<T>::Read(value, result, context);
    return result;
}

template <class T>
[[nodiscard]] Value ToValue(const T& source) {
    FieldContext context;
    return Codec<T>::Write(source, context);
}

/// Runs `action`, putting "place: " in front of any Error that leaves it.
template <class Action>
decltype(auto) Within(std::string_view place, Action&& action) {
    try {
        return action();
    } catch (const Error& error) {
        throw Error(std::string(place) + ": " + error.what());
    }
}

namespace Detail {
bool ReadBool(const Value& value, const FieldContext& context);
std::int64_t ReadInteger(const Value& value, std::int64_t min, std::uint64_t max, const FieldContext& context);
double ReadReal(const Value& value, double max, const FieldContext& context);
std::string ReadText(const Value& value, const FieldContext& context);
[[noreturn]] void RejectEnum(const Value& value, std::span<const std::string_view> names);
[[noreturn]] void RethrowForItem(std::size_t index, const Error& error);

template <class Sequence>
void ReadItems(std::span<const Value> items, Sequence& result, FieldContext& context) {
    for (std::size_t i = 0; i < items.size(); ++i) {
        try {
            Codec<typename Sequence::value_type>::Read(items[i], result[i], context);
        } catch (const Error& error) {
            RethrowForItem(i, error);
        }
    }
}

template <class Sequence>
Value WriteItems(const Sequence& source, FieldContext& context) {
    Value list = Value::List();
    for (const auto& item : source) {
        list.Append(Codec<typename Sequence::value_type>::Write(item, context));
    }
    return list;
}
} // namespace Detail

template <class T>
    requires std::is_arithmetic_v<T>
struct Codec<T> {
    static void Read(const Value& value, T& result, FieldContext& context) {
        using Limits = std::numeric_limits<T>;
        if constexpr (std::is_same_v<T, bool>) {
            result = Detail::ReadBool(value, context);
        } else if constexpr (std::is_integral_v<T>) {
            result = static_cast<T>(Detail::ReadInteger(value, Limits::min(), Limits::max(), context));
        } else {
            result = static_cast<T>(Detail::ReadReal(value, Limits::max(), context));
        }
    }
    static Value Write(T source, FieldContext&) { return source; }
};

template <class T>
    requires std::is_enum_v<T>
struct Codec<T> {
    static void Read(const Value& value, T& result, FieldContext&) {
        if (value.IsNumber()) {
            result = static_cast<T>(value.AsInteger());
        } else if (const auto member = ParseEnum<T>(value.AsText())) {
            result = *member;
        } else {
            Detail::RejectEnum(value, Detail::kMemberNames<T>);
        }
    }
    static Value Write(T source, FieldContext&) {
        const std::string_view name = EnumName(source);
        return name.empty() ? Value(static_cast<std::int64_t>(source)) : Value(name);
    }
};

template <>
struct Codec<std::string> {
    static void Read(const Value& value, std::string& result, FieldContext& context) {
        result = Detail::ReadText(value, context);
    }
    static Value Write(const std::string& source, FieldContext&) { return source; }
};

template <>
struct Codec<Value> {
    static void Read(const Value& value, Value& result, FieldContext&) { result = value; }
    static Value Write(const Value& source, FieldContext&) { return source; }
};

template <Record T>
struct Codec<T> {
    static void Read(const Value& value, T& result, FieldContext& context) {
        Fields fields(value, context);
        result.DeclareFields(fields);
        fields.Finish();
    }
    static Value Write(const T& source, FieldContext& context) {
        Fields fields(context);
        const_cast<T&>(source).DeclareFields(fields); // Writing only looks at the fields.
        return std::move(fields).Written();
    }
};

template <class T>
struct Codec<std::optional<T>> {
    static void Read(const Value& value, std::optional<T>& result, FieldContext& context) {
        result.reset();
        if (!value.IsNull()) {
            result = T{};
            Codec<T>::Read(value, *result, context);
        }
    }
    static Value Write(const std::optional<T>& source, FieldContext& context) {
        return source ? Codec<T>::Write(*source, context) : Value();
    }
};

template <class T>
struct Codec<std::vector<T>> {
    static void Read(const Value& value, std::vector<T>& result, FieldContext& context) {
        result.clear();
        result.resize(value.Items().size());
        Detail::ReadItems(value.Items(), result, context);
    }
    static Value Write(const std::vector<T>& source, FieldContext& context) {
        return Detail::WriteItems(source, context);
    }
};

template <class T, std::size_t N>
struct Codec<std::array<T, N>> {
    static void Read(const Value& value, std::array<T, N>& result, FieldContext& context) {
        if (value.Items().size() != N) {
            throw Error("expected a list of " + std::to_string(N) + " but got " + std::to_string(value.Items().size()));
        }
        Detail::ReadItems(value.Items(), result, context);
    }
    static Value Write(const std::array<T, N>& source, FieldContext& context) {
        return Detail::WriteItems(source, context);
    }
};

template <class T, class Compare>
struct Codec<std::map<std::string, T, Compare>> {
    static void Read(const Value& value, std::map<std::string, T, Compare>& result, FieldContext& context) {
        result.clear();
        for (std::size_t i = 0; i < value.Keys().size(); ++i) {
            const std::string& key = value.Keys()[i];
            Within(key, [&] { Codec<T>::Read(value.Values()[i], result[key], context); });
        }
    }
    static Value Write(const std::map<std::string, T, Compare>& source, FieldContext& context) {
        Value map = Value::Map();
        for (const auto& [key, item] : source) {
            map.Set(key, Codec<T>::Write(item, context));
        }
        return map;
    }
};

} // namespace Base

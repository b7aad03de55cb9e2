#pragma once

#include "base/UserData.h"

#include <concepts>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Base {

/// A tree in the shape of JSON, free of any JSON library: what files parse into and records are read from.
/// A map keeps its members in order. Asking for the wrong kind throws an Error: "expected a number but got a text".
class Value {
public:
    /// An Opaque value carries a live object from one record to another; it has no text form.
    enum class Kind { Null, Bool, Integer, Real, Text, List, Map, Opaque };

    Value();
    Value(std::nullptr_t) : Value() {}
    template <class Number>
        requires std::is_arithmetic_v<Number>
    Value(Number number) : Value() {
        m_Kind = std::is_same_v<Number, bool> ? Kind::Bool : std::is_integral_v<Number> ? Kind::Integer : Kind::Real;
        m_Real = static_cast<double>(number);
        if constexpr (std::is_integral_v<Number>) {
            // NOLINTNEXTLINE(bugprone-signed-char-misuse): a signed byte is a number here, and keeps its sign.
            m_Integer = static_cast<std::int64_t>(number);
        }
    }
    Value(std::string text);
    Value(std::string_view text) : Value(std::string(text)) {}
    Value(const char* text) : Value(std::string(text)) {}
    [[nodiscard]] static Value List(std::vector<Value> items = {});
    [[nodiscard]] static Value Map();
    [[nodiscard]] static Value Map(std::initializer_list<std::pair<std::string_view, Value>> members);
    [[nodiscard]] static Value Opaque(const UserData& object);

    Value(const Value& other);
    Value(Value&& other) noexcept;
    Value& operator=(const Value& other);
    Value& operator=(Value&& other) noexcept;
    ~Value();

    [[nodiscard]] Kind GetKind() const { return m_Kind; }
    [[nodiscard]] bool IsNull() const { return m_Kind == Kind::Null; }
    [[nodiscard]] bool IsNumber() const { return m_Kind == Kind::Integer || m_Kind == Kind::Real; }
    [[nodiscard]] bool IsText() const { return m_Kind == Kind::Text; }
    [[nodiscard]] bool IsList() const { return m_Kind == Kind::List; }
    [[nodiscard]] bool IsMap() const { return m_Kind == Kind::Map; }
    [[nodiscard]] bool IsOpaque() const { return m_Kind == Kind::Opaque; }

    [[nodiscard]] bool AsBool() const;
    /// Also takes a real that is whole.
    [[nodiscard]] std::int64_t AsInteger() const;
    [[nodiscard]] double AsNumber() const;
    [[nodiscard]] float AsFloat() const { return static_cast<float>(AsNumber()); }
    [[nodiscard]] const std::string& AsText() const;
    [[nodiscard]] const UserData& AsOpaque() const;

    /// A list's items.
    [[nodiscard]] std::span<const Value> Items() const;
    Value& Append(Value item);

    /// A map's keys, and its values in the same order.
    [[nodiscard]] std::span<const std::string> Keys() const;
    [[nodiscard]] std::span<const Value> Values() const;
    /// Null when the member is absent or this is no map.
    [[nodiscard]] const Value* Find(std::string_view key) const;
    /// A null value when the member is absent or this is no map, so that look-ups can be chained.
    [[nodiscard]] const Value& operator[](std::string_view key) const;
    /// Replaces the member, or adds it at the end, and returns it.
    Value& Set(std::string_view key, Value value);

    bool operator==(const Value& other) const;

    /// Throws the Error that says `wanted` ("a colour") was expected and what was there.
    [[noreturn]] void Reject(std::string_view wanted) const;

private:
    void Require(Kind kind) const;

    Kind m_Kind = Kind::Null;
    std::int64_t m_Integer = 0;
    double m_Real = 0;
    std::string m_Text;
    std::vector<std::string> m_Keys;
    std::vector<Value> m_Items;
    UserData m_Opaque;
};

} // namespace Base

/*
 * Builds, reads and compares a JSON-like tree in which every node has the same fields and m_Kind
 * tells which of them count. Checked readers go through Require, which passes a mismatch to Reject
 * to throw, while Find and operator[] answer a missing member without throwing. A map keeps m_Keys
 * and m_Items in step: the key at an index names the item at that index.
 */
#include "base/Value.h"

#include "base/Error.h"
#include "base/Immortal.h"

#include <algorithm>
#include <cmath>

namespace Base {
namespace {

std::string_view Describe(Value::Kind kind) {
    constexpr std::string_view kWords[] = {"null",   "true or false", "a whole number", "a number",
                                           "a text", "a list",        "a map",          "an object"};
    // The kind is the index, so the words must stay in the order of Kind's enumerators.
    return kWords[static_cast<int>(kind)];
}

} // namespace

Value::Value() = default;
Value::Value(const Value& other) = default;
Value::Value(Value&& other) noexcept = default;
Value& Value::operator=(const Value& other) = default;
Value& Value::operator=(Value&& other) noexcept = default;
Value::~Value() = default;

Value::Value(std::string text) : m_Kind(Kind::Text), m_Text(std::move(text)) {}

Value Value::List(std::vector<Value> items) {
    Value list;
    list.m_Kind = Kind::List;
    list.m_Items = std::move(items);
    return list;
}

Value Value::Map() {
    Value map;
    map.m_Kind = Kind::Map;
    return map;
}

Value Value::Map(std::initializer_list<std::pair<std::string_view, Value>> members) {
    Value map = Map();
    for (const auto& [key, value] : members) {
        // A key given twice keeps its first place and takes the later value.
        map.Set(key, value);
    }
    return map;
}

Value Value::Opaque(const UserData& object) {
    Value opaque;
    opaque.m_Kind = Kind::Opaque;
    opaque.m_Opaque = object;
    return opaque;
}

bool Value::AsBool() const {
    Require(Kind::Bool);
    return m_Integer != 0;
}

std::int64_t Value::AsInteger() const {
    // A real passes only if the cast is exact: 3.0 gives 3, while 2.5, NaN, infinity and 2^63, one
    // past the largest std::int64_t, fall through and are rejected.
    if (m_Kind == Kind::Real && m_Real == std::trunc(m_Real) && std::abs(m_Real) < 0x1p63) {
        return static_cast<std::int64_t>(m_Real);
    }
    Require(Kind::Integer);
    return m_Integer;
}

double Value::AsNumber() const {
    if (!IsNumber()) {
        Reject(Describe(Kind::Real));
    }
    // Both number kinds fill m_Real when built, so an integer needs no conversion here.
    return m_Real;
}

const std::string& Value::AsText() const {
    Require(Kind::Text);
    return m_Text;
}

const UserData& Value::AsOpaque() const {
    Require(Kind::Opaque);
    return m_Opaque;
}

std::span<const Value> Value::Items() const {
    Require(Kind::List);
    return m_Items;
}

Value& Value::Append(Value item) {
    Require(Kind::List);
    return m_Items.emplace_back(std::move(item));
}

std::span<const std::string> Value::Keys() const {
    Require(Kind::Map);
    return m_Keys;
}

std::span<const Value> Value::Values() const {
    Require(Kind::Map);
    return m_Items;
}

const Value* Value::Find(std::string_view key) const {
    const auto found = std::ranges::find(m_Keys, key);
    return found != m_Keys.end() ? &m_Items[found - m_Keys.begin()] : nullptr;
}

const Value& Value::operator[](std::string_view key) const {
    const Value* member = Find(key);
    return member != nullptr ? *member : Immortal<Value>();
}

Value& Value::Set(std::string_view key, Value value) {
    Require(Kind::Map);
    if (const auto found = std::ranges::find(m_Keys, key); found != m_Keys.end()) {
        return m_Items[found - m_Keys.begin()] = std::move(value);
    }
    m_Keys.emplace_back(key);
    return m_Items.emplace_back(std::move(value));
}

// Compares the kind and every field, so an integer 2 differs from a real 2.0, and maps with the
// same members in another order are unequal.
bool Value::operator==(const Value& other) const = default;

void Value::Reject(std::string_view wanted) const {
    // A text is quoted, cut to its first 60 bytes so that a long one can't swamp the message;
    // other kinds are only named.
    const std::string got = IsText() ? '"' + m_Text.substr(0, 60) + '"' : std::string(Describe(m_Kind));
    throw Error("expected " + std::string(wanted) + " but got " + got);
}

void Value::Require(Kind kind) const {
    if (m_Kind != kind) {
        Reject(Describe(kind));
    }
}

} // namespace Base

/*
 * Walks a record's fields to read or write them, and holds the conversions that the codecs for
 * plain types share. While reading, Visit finds a field's member in the source, marks it as taken
 * and runs the reader; Finish must come last, to report members that were left over. While
 * writing, Visit only adds to a map.
 */
#include "base/Fields.h"

#include "base/Format.h"
#include "base/Text.h"

#include <cmath>

namespace Base {

// Only a pointer to the source is kept, so the source must outlive this object.
Fields::Fields(const Value& source, FieldContext& context)
    : m_Context(context), m_Source(&source), m_Taken(source.Keys().size()) {}

Fields::Fields(FieldContext& context) : m_Context(context), m_Written(Value::Map()) {}

void Fields::Visit(std::string_view name, void* field, Reader read, Writer write) {
    if (!IsReading()) {
        m_Written.Set(name, write(field, m_Context));
        return;
    }
    const Value* member = m_Source->Find(name);
    // In strict mode a null still goes to the reader, which lets an optional field be emptied by
    // it.
    if (member == nullptr || (member->IsNull() && m_Context.IsLenient())) {
        return;
    }
    // Keys and values run in parallel, so the distance from the first value is the member's index:
    // the third member sets flag 2.
    m_Taken[member - m_Source->Values().data()] = true;
    Within(name, [&] { read(*member, field, m_Context); });
}

void Fields::Finish() const {
    for (std::size_t i = 0; i < m_Taken.size() && !m_Context.IsLenient(); ++i) {
        if (!m_Taken[i]) {
            throw Error(Format("unknown field '{0}'", m_Source->Keys()[i]));
        }
    }
}

namespace Detail {
namespace {

/// The number that a lenient reader finds in a text.
template <class Number>
std::optional<Number> NumberInText(const Value& value, const FieldContext& context) {
    // A text that does not parse also gives nothing, and the caller then falls back on the Value's
    // own accessor.
    return context.IsLenient() && value.IsText() ? Text::Parse<Number>(value.AsText()) : std::nullopt;
}

} // namespace

bool ReadBool(const Value& value, const FieldContext& context) {
    if (context.IsLenient() && value.IsNumber()) {
        return value.AsNumber() != 0;
    }
    if (context.IsLenient() && value.IsText()) {
        const std::string word = Text::ToLower(value.AsText());
        if (word == "true" || word == "false") {
            return word == "true";
        }
    }
    return value.AsBool();
}

std::int64_t ReadInteger(const Value& value, std::int64_t min, std::uint64_t max, const FieldContext& context) {
    const auto inText = NumberInText<std::int64_t>(value, context);
    const std::int64_t number = inText ? *inText : value.AsInteger();
    // The sign is tested before the cast because -5 would turn into a huge unsigned number and be
    // refused. For an 8-bit signed field, 200 is above 127 and throws.
    if (number < min || (number > 0 && static_cast<std::uint64_t>(number) > max)) {
        throw Error(Format("{0} is outside {1} to {2}", number, min, max));
    }
    return number;
}

double ReadReal(const Value& value, double max, const FieldContext& context) {
    const auto inText = NumberInText<double>(value, context);
    const double number = inText ? *inText : value.AsNumber();
    // Infinity and NaN pass, as a float can hold them too; a finite 1e39 is refused for a float.
    if (std::isfinite(number) && std::abs(number) > max) {
        throw Error(Format("{0} is too large", number));
    }
    return number;
}

std::string ReadText(const Value& value, const FieldContext& context) {
    if (context.IsLenient()) {
        switch (value.GetKind()) {
        // Reached for list items and map entries, since Visit has already skipped a null field.
        case Value::Kind::Null:
            return {};
        case Value::Kind::Bool:
            return value.AsBool() ? "true" : "false";
        case Value::Kind::Integer:
            return Format("{0}", value.AsInteger());
        case Value::Kind::Real:
            return Format("{0}", value.AsNumber());
        default:
            break;
        }
    }
    return value.AsText();
}

void RejectEnum(const Value& value, std::span<const std::string_view> names) {
    std::vector<std::string> members;
    for (const std::string_view name : names) {
        // The table has a slot for each value from 0 to 31, and those without a member are empty.
        if (!name.empty()) {
            members.emplace_back(name);
        }
    }
    value.Reject("one of " + Text::Join(members, ", "));
}

void RethrowForItem(std::size_t index, const Error& error) {
    throw Error(Format("[{0}]: {1}", index, error));
}

} // namespace Detail
} // namespace Base

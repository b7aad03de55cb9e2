#include "engine/scene/Json.h"

#include "base/Error.h"

#include <nlohmann/json.hpp>

namespace Engine::Json {
namespace {

using Base::Value;
using Document = nlohmann::ordered_json;

/// Builds a Value from the parser's events, with no document in between.
class ValueBuilder final : public nlohmann::json_sax<Document> {
public:
    explicit ValueBuilder(std::size_t mostValues) : m_MostValues(mostValues) {}

    [[nodiscard]] Value Take() { return std::move(m_Root); }

    bool null() override { return Put(nullptr); }
    bool boolean(bool value) override { return Put(value); }
    bool number_integer(std::int64_t value) override { return Put(value); }
    // Numbers without a minus sign arrive here. Up to 9223372036854775807 they stay integers; a
    // larger one, such as 18446744073709551615, becomes a double and may lose its last digits.
    bool number_unsigned(std::uint64_t value) override {
        return Put(value <= INT64_MAX ? Value(value) : Value(static_cast<double>(value)));
    }
    bool number_float(double value, const std::string&) override { return Put(value); }
    bool string(std::string& value) override { return Put(std::move(value)); }
    bool binary(binary_t&) override { return false; }
    bool key(std::string& name) override {
        m_Key = std::move(name);
        return true;
    }
    bool start_object(std::size_t) override { return Open(Value::Map()); }
    bool start_array(std::size_t) override { return Open(Value::List()); }
    bool end_object() override { return end_array(); }
    bool end_array() override {
        m_Open.pop_back();
        return true;
    }
    bool parse_error(std::size_t, const std::string&, const nlohmann::json::exception& error) override {
        // Cuts everything up to the first space, which drops the library's bracketed tag. Throwing
        // here is also why Parse need not look at the result of sax_parse.
        const std::string_view text = error.what(); // "[json.exception.parse_error.101] parse error at line ..."
        throw Base::Error("JSON " + std::string(text.substr(text.find(' ') + 1)));
    }

private:
    /// Whatever walks a Value recurses, so hostile nesting is refused here.
    static constexpr std::size_t kMaxDepth = 200;

    // Counts before it stores. With a limit of 3, "[1,2]" passes, as the list counts as well, and
    // "[1,2,3]" throws at its last item.
    Value& Place(Value value) {
        if (++m_Count > m_MostValues) {
            throw Base::Error("JSON of more than " + std::to_string(m_MostValues) + " values, the most that are taken");
        }
        if (m_Open.empty()) {
            return m_Root = std::move(value);
        }
        // These pointers stay good because a container gets new items only when it is the
        // innermost open one. Its earlier children are closed by then and their pointers popped,
        // so it does not matter if Append moves them.
        Value& parent = *m_Open.back();
        return parent.IsList() ? parent.Append(std::move(value)) : parent.Set(m_Key, std::move(value));
    }
    bool Put(Value value) {
        Place(std::move(value));
        return true;
    }
    bool Open(Value container) {
        // The 200th level still opens and the 201st is refused.
        if (m_Open.size() == kMaxDepth) {
            throw Base::Error("JSON nested too deeply");
        }
        m_Open.push_back(&Place(std::move(container)));
        return true;
    }

    std::size_t m_MostValues;
    std::size_t m_Count = 0;
    Value m_Root;
    std::vector<Value*> m_Open;
    std::string m_Key;
};

Document ToDocument(const Value& value) {
    Document document;
    switch (value.GetKind()) {
    case Value::Kind::Null:
        return document;
    case Value::Kind::Bool:
        return value.AsBool();
    case Value::Kind::Integer:
        return value.AsInteger();
    case Value::Kind::Real:
        return value.AsNumber();
    case Value::Kind::Text:
        return value.AsText();
    case Value::Kind::List:
        // Set explicitly, since a default document is null and an empty list would otherwise print
        // as null.
        document = Document::array();
        for (const Value& item : value.Items()) {
            document.push_back(ToDocument(item));
        }
        return document;
    case Value::Kind::Map:
        document = Document::object();
        for (std::size_t i = 0; i < value.Keys().size(); ++i) {
            document[value.Keys()[i]] = ToDocument(value.Values()[i]);
        }
        return document;
    case Value::Kind::Opaque:
        break;
    }
    value.Reject("something that JSON can hold");
}

} // namespace

Value Parse(std::string_view text, std::size_t mostValues) {
    ValueBuilder builder(mostValues);
    Document::sax_parse(text, &builder, Document::input_format_t::json, /*strict=*/true, /*ignore_comments=*/true);
    return builder.Take();
}

std::string Print(const Value& value, Style style) {
    // An indent of -1 puts all on one line. The false leaves non-ASCII text unescaped, and bytes
    // that are not valid UTF-8 become U+FFFD instead of making dump throw.
    return ToDocument(value).dump(style == Style::Indented ? 2 : -1, ' ', false, Document::error_handler_t::replace);
}

} // namespace Engine::Json

#pragma once

#include <charconv>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

/// Operations on UTF-8 text, none of which depends on the locale. Views that they return point into the argument.
namespace Base::Text {

inline constexpr std::string_view kWhiteSpace = " \t\r\n\v\f";

[[nodiscard]] std::string_view Trim(std::string_view text, std::string_view characters = kWhiteSpace);

/// Empty pieces are kept: "a,,b" has three, "" has one.
[[nodiscard]] std::vector<std::string_view> Split(std::string_view text, char separator);
[[nodiscard]] std::string Join(std::span<const std::string> pieces, std::string_view separator);

[[nodiscard]] std::string Replace(std::string_view text, std::string_view from, std::string_view to);

/// These three change or ignore the case of ASCII letters only.
[[nodiscard]] std::string ToLower(std::string_view text);
[[nodiscard]] std::string ToUpper(std::string_view text);
[[nodiscard]] bool EqualsIgnoringCase(std::string_view a, std::string_view b);

[[nodiscard]] std::string_view WithoutByteOrderMark(std::string_view text);

/// The whole text as a number, with an optional sign and white space around it; none when it is not or is too large.
template <class Number>
[[nodiscard]] std::optional<Number> Parse(std::string_view text) {
    text = Trim(text);
    if (text.starts_with('+') && !text.starts_with("+-")) {
        text.remove_prefix(1);
    }
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() ? std::optional(value) : std::nullopt;
}

/// The whole text as a whole number in hexadecimal digits of either case, with no sign, prefix or white space; none
/// when it is not or is too large.
template <class Number>
[[nodiscard]] std::optional<Number> ParseHex(std::string_view text) {
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, 16);
    return error == std::errc() && end == text.data() + text.size() && !text.starts_with('-') ? std::optional(value)
                                                                                              : std::nullopt;
}

/// Reads the character at `offset`, which must be inside the text, and steps past it. A bad byte reads as U+FFFD.
char32_t NextCharacter(std::string_view text, std::size_t& offset);
void AppendCharacter(std::string& text, char32_t character);
[[nodiscard]] std::size_t CountCharacters(std::string_view text);
[[nodiscard]] std::u32string ToUtf32(std::string_view text);
[[nodiscard]] std::string ToUtf8(std::u32string_view text);

} // namespace Base::Text

#include "tools/service/Ranges.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace Service {
namespace {

/// Far beyond any file, and short of overflowing.
constexpr std::size_t kMaxDigits = 18;

std::string_view Trimmed(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && blank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && blank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

/// A position, or -1 for none; nullopt if the text is not digits alone.
std::optional<ssize_t> Position(std::string_view text) {
    if (text.empty()) {
        return -1;
    }
    if (text.size() > kMaxDigits || !std::ranges::all_of(text, [](char c) { return std::isdigit(c) != 0; })) {
        return std::nullopt;
    }
    ssize_t value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

/// "first-last", "first-" or "-suffix".
std::optional<httplib::Range> ParseRange(std::string_view text) {
    const std::size_t dash = text.find('-');
    if (dash == std::string_view::npos) {
        return std::nullopt;
    }
    const std::optional<ssize_t> first = Position(text.substr(0, dash));
    const std::optional<ssize_t> last = Position(text.substr(dash + 1));
    if (!first || !last || (*first < 0 && *last < 0) || (*first >= 0 && *last >= 0 && *last < *first)) {
        return std::nullopt;
    }
    return httplib::Range{*first, *last};
}

} // namespace

std::optional<httplib::Ranges> ParseRanges(std::string_view value) {
    constexpr std::string_view kUnit = "bytes=";
    if (value.size() <= kUnit.size() ||
        !std::ranges::equal(value.substr(0, kUnit.size()), kUnit,
                            [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == b; })) {
        return std::nullopt;
    }
    httplib::Ranges ranges;
    for (std::string_view rest = value.substr(kUnit.size());;) {
        const std::size_t comma = rest.find(',');
        const std::optional<httplib::Range> range = ParseRange(Trimmed(rest.substr(0, comma)));
        if (!range) {
            return std::nullopt;
        }
        ranges.push_back(*range);
        if (comma == std::string_view::npos) {
            return ranges;
        }
        rest.remove_prefix(comma + 1);
    }
}

} // namespace Service

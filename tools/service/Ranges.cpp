#include "tools/service/Ranges.h"

#include "base/Text.h"

#include <algorithm>
#include <charconv>

namespace Service {
namespace {

/// Far beyond any file, and short of overflowing.
constexpr std::size_t kMaxDigits = 18;

/// A position, or -1 for none; nullopt if the text is not digits alone.
std::optional<ssize_t> Position(std::string_view text) {
    if (text.empty()) {
        return -1;
    }
    if (text.size() > kMaxDigits || !std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; })) {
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
    if (value.size() <= kUnit.size() || !Base::Text::EqualsIgnoringCase(value.substr(0, kUnit.size()), kUnit)) {
        return std::nullopt;
    }
    httplib::Ranges ranges;
    for (std::string_view rest = value.substr(kUnit.size());;) {
        const std::size_t comma = rest.find(',');
        const std::optional<httplib::Range> range = ParseRange(Base::Text::Trim(rest.substr(0, comma), " \t"));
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

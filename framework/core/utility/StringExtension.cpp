/*
 * Walks a text line by line with no state of its own: the caller's `position` carries the progress
 * from one call to the next.
 */
#include "framework/core/utility/StringExtension.h"

#include <algorithm>

namespace ZellFramework::StringExtension {

std::optional<std::string_view> ReadLine(std::string_view text, std::size_t& position) {
    constexpr std::string_view kEnding = "\r\n";
    const std::size_t start = text.find_first_not_of(kEnding, position);
    if (start == std::string_view::npos) {
        position = std::max(position, text.size());
        return std::nullopt;
    }
    const std::size_t end = std::min(text.find_first_of(kEnding, start), text.size());
    // With "a\r\n\r\nb" and position 0, end is 1 and position becomes 3; the next call skips the
    // blank line and returns "b".
    position = std::min(end + (text.substr(end).starts_with(kEnding) ? kEnding.size() : 1), text.size());
    return text.substr(start, end - start);
}

} // namespace ZellFramework::StringExtension

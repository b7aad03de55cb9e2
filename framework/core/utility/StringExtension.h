#pragma once

#include <optional>
#include <string_view>

namespace ZellFramework::StringExtension {

/// The next line from `position` that is not empty, as a view into the text; none at its end. A line ends at CR, LF or
/// CR LF, and `position` moves past that ending.
[[nodiscard]] std::optional<std::string_view> ReadLine(std::string_view text, std::size_t& position);

} // namespace ZellFramework::StringExtension

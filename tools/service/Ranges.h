#pragma once

#include <httplib.h>

#include <optional>
#include <string_view>

namespace Service {

/// The byte ranges that the value of a "Range" header asks for, as the HTTP library keeps them: -1 for a bound that is
/// not given, {-1, n} for the last n bytes. None for a value that is not a byte range set, such as "bytes=abc",
/// "items=0-5" or "bytes=10-5", which HTTP says to ignore: the whole file is sent.
[[nodiscard]] std::optional<httplib::Ranges> ParseRanges(std::string_view value);

} // namespace Service

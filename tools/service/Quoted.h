#pragma once

#include <string>
#include <string_view>

namespace Service {

/// The text between single quotes, fit for a message: a control byte, a quote or a backslash in it shows as "\xNN" or
/// "\'" or "\\". A message carries what a client sent whole, as an exception's text ends at its first NUL.
[[nodiscard]] std::string Quoted(std::string_view text);

} // namespace Service

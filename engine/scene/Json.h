#pragma once

#include "base/Value.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace Engine::Json {

/// No bound on the number of values.
inline constexpr std::size_t kAnyNumberOfValues = SIZE_MAX;

/// Takes a byte order mark and comments. Throws Base::Error, with line and column, for malformed text, and for text
/// with more than `mostValues` values: every member, item and the document itself counts, and the count is checked
/// as each arrives, so that a short text of many small values is refused before it is held.
[[nodiscard]] Base::Value Parse(std::string_view text, std::size_t mostValues = kAnyNumberOfValues);

enum class Style { Compact, Indented };

/// Members keep their order, and text stays UTF-8.
[[nodiscard]] std::string Print(const Base::Value& value, Style style = Style::Compact);

} // namespace Engine::Json

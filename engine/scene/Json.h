#pragma once

#include "base/Value.h"

#include <string>
#include <string_view>

namespace Engine::Json {

/// Takes a byte order mark and comments. Throws Base::Error, with line and column, for malformed text.
[[nodiscard]] Base::Value Parse(std::string_view text);

enum class Style { Compact, Indented };

/// Members keep their order, and text stays UTF-8.
[[nodiscard]] std::string Print(const Base::Value& value, Style style = Style::Compact);

} // namespace Engine::Json

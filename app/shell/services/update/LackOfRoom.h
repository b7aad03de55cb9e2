#pragma once

#include <string_view>

namespace GM {

// The words that tell the visitor why resources could not be saved, wherever that shows: the start-up's dialog and an
// experience's loading line say it alike.

/// The cause: the disk that the resources are stored on is full.
inline constexpr std::string_view kLackOfRoom = "存储空间不足";
/// What the visitor can do about it.
inline constexpr std::string_view kMakeRoom = "请清理存储空间后重试。";

} // namespace GM

#pragma once

#include <optional>
#include <string_view>

namespace ZellStage::Runtime {

/// What resources are built for. Each is one bit, so that a setting can hold several.
enum class Platform {
    Undefined = 0,
    Windows = 1,
    Windows64 = 2,
    MacOS = 4,
    Linux = 8,
    IOS = 16,
    Android = 32,
    WindowsStore = 64,
    WebGL = 128,
};

/// Use these rather than Base::EnumName, which knows only small values.
[[nodiscard]] std::string_view PlatformName(Platform platform);
[[nodiscard]] std::optional<Platform> ParsePlatform(std::string_view name);

} // namespace ZellStage::Runtime

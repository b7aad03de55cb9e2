/*
 * Translates between platforms and their names through one table, so both directions agree; a new
 * enum value needs a row here.
 */
#include "framework/host/Platform.h"

#include <algorithm>
#include <iterator>

namespace ZellStage::Runtime {
namespace {

struct Named {
    Platform platform;
    std::string_view name;
};

constexpr Named kPlatforms[] = {
    {Platform::Undefined, "Undefined"}, {Platform::Windows, "Windows"},
    {Platform::Windows64, "Windows64"}, {Platform::MacOS, "MacOS"},
    {Platform::Linux, "Linux"},         {Platform::IOS, "IOS"},
    {Platform::Android, "Android"},     {Platform::WindowsStore, "WindowsStore"},
    {Platform::WebGL, "WebGL"},
};

} // namespace

std::string_view PlatformName(Platform platform) {
    // Only single values have a row: Windows and Windows64 combined make 3, which gives an empty
    // name.
    const Named* found = std::ranges::find(kPlatforms, platform, &Named::platform);
    return found != std::end(kPlatforms) ? found->name : std::string_view();
}

std::optional<Platform> ParsePlatform(std::string_view name) {
    // The match is exact, so "windows" gives nothing, while "Undefined" gives a real value,
    // Platform::Undefined.
    const Named* found = std::ranges::find(kPlatforms, name, &Named::name);
    return found != std::end(kPlatforms) ? std::optional(found->platform) : std::nullopt;
}

} // namespace ZellStage::Runtime

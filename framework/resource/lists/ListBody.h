#pragma once

#include "base/Stream.h"
#include "framework/resource/lists/VersionLists.h"

#include <array>
#include <cstdint>

/// The bytes that follow a list file's header and version. docs/resources.md lays them out.
namespace ZellFramework::ListBody {

enum class Kind { Package, Updatable, Local };

/// The most entries that one list may count: every asset, resource, file system and group, and every index that
/// one of them gives. A whole release counts about two thousand. Within its bytes a list could count millions, and
/// each takes far more memory held than in the file, so a list that counts more is refused as it is read.
inline constexpr std::int64_t kMaxListEntries = 100'000;

/// What the strings of a body are XORed with.
using Mask = std::array<std::uint8_t, 4>;

/// The four bytes of a hash code, least significant first.
[[nodiscard]] Mask MaskOf(std::int32_t hashCode);

/// Versions 0 to 2. No count is believed beyond the bytes that are left or past kMaxListEntries, so a damaged or
/// hostile list fails before it takes memory. A failure names the field and where it is.
[[nodiscard]] ListContents Read(Base::Stream& stream, Kind kind, int version);

/// Versions 1 and 2, and version 0 of a local list.
void Write(Base::Stream& stream, const ListContents& contents, Kind kind, int version, const Mask& mask);

/// Reads only as far as that number in a package or updatable list.
[[nodiscard]] std::int32_t ReadInternalResourceVersion(Base::Stream& stream, int version);

[[nodiscard]] ResourcePackVersionList ReadPack(Base::Stream& stream);

} // namespace ZellFramework::ListBody

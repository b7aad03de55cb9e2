#pragma once

#include "base/Stream.h"
#include "framework/resource/lists/VersionLists.h"

#include <array>
#include <cstdint>

/// The bytes that follow a list file's header and version. docs/resources.md lays them out.
namespace ZellFramework::ListBody {

enum class Kind { Package, Updatable, Local };

/// What the strings of a body are XORed with.
using Mask = std::array<std::uint8_t, 4>;

/// The four bytes of a hash code, least significant first.
[[nodiscard]] Mask MaskOf(std::int32_t hashCode);

/// Versions 0 to 2. No count is believed beyond the bytes that are left, so a damaged list fails without taking
/// memory out of proportion to its size.
[[nodiscard]] ListContents Read(Base::Stream& stream, Kind kind, int version);

/// Versions 1 and 2, and version 0 of a local list.
void Write(Base::Stream& stream, const ListContents& contents, Kind kind, int version, const Mask& mask);

/// Reads only as far as that number in a package or updatable list.
[[nodiscard]] std::int32_t ReadInternalResourceVersion(Base::Stream& stream, int version);

[[nodiscard]] ResourcePackVersionList ReadPack(Base::Stream& stream);

} // namespace ZellFramework::ListBody

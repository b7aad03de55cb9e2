#pragma once

#include "base/Bytes.h"
#include "base/Stream.h"

#include <map>
#include <string>

/// The bytes of an asset bundle: a header, an index, and the files one after another. A bundle knows its own length,
/// so it may lie inside a larger file. docs/resources.md lays it out.
namespace Engine::BundleFormat {

struct Entry {
    /// From the start of the stream that the index was read from.
    std::int64_t offset = 0;
    std::uint32_t length = 0;
    std::uint32_t checksum = 0;
};

using Index = std::map<std::string, Entry, std::less<>>;

/// The same files always give the same bytes.
[[nodiscard]] Base::Bytes Write(const std::map<std::string, Base::Bytes>& files);

/// Reads the bundle that starts at the stream's position. Throws if it is no bundle, or is damaged or cut short.
[[nodiscard]] Index ReadIndex(Base::Stream& stream);

/// Throws if the file does not match its checksum.
[[nodiscard]] Base::Bytes ReadEntry(Base::Stream& stream, const Entry& entry);

} // namespace Engine::BundleFormat

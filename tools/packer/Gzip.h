#pragma once

#include "base/Bytes.h"

#include <cstdint>

namespace Packer {

/// Signed, as the lists hold it. Any thread.
[[nodiscard]] std::int32_t Crc32(Base::ByteView bytes);

/// Holds no time or name, so the same input gives the same bytes. Any thread.
[[nodiscard]] Base::Bytes Gzip(Base::ByteView bytes);

/// Whether a gzip file ends with that checksum and length.
[[nodiscard]] bool IsGzipOf(Base::ByteView gzip, std::int32_t checksum, std::int32_t length);

} // namespace Packer

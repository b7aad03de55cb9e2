#pragma once

#include "framework/resource/manager/ResourceInfo.h"

#include <span>

namespace ZellFramework {

/// How many bytes from a resource's start its load type says are encrypted.
[[nodiscard]] std::int64_t EncryptedLength(const ResourceEntry& resource);

/// XORs whichever of the bytes are encrypted with the bytes of the resource's hash code. A mask, not a secret; applying
/// it twice gives the bytes back.
void DefaultDecryptResourceCallback(std::span<std::uint8_t> bytes, std::int64_t fileOffset,
                                    const ResourceEntry& resource);

} // namespace ZellFramework

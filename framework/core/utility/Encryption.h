#pragma once

#include "base/Bytes.h"

/// XOR with a repeating code: a mask, which keeps nothing secret. Applying it twice gives the bytes back.
/// The "Self" forms work in place and the others on a copy. An empty code or a range outside the bytes throws.
namespace ZellFramework::Utility::Encryption {

/// The quick forms cover only this many bytes, and refuse fewer.
inline constexpr std::size_t QuickEncryptLength = 220;

/// The byte at index i meets the code's byte at i modulo the code's length, wherever the range starts.
void GetSelfXorBytes(std::span<std::uint8_t> bytes, std::size_t startIndex, std::size_t length, Base::ByteView code);
void GetSelfXorBytes(std::span<std::uint8_t> bytes, Base::ByteView code);
void GetQuickSelfXorBytes(std::span<std::uint8_t> bytes, Base::ByteView code);

[[nodiscard]] Base::Bytes GetXorBytes(Base::ByteView bytes, std::size_t startIndex, std::size_t length,
                                      Base::ByteView code);
[[nodiscard]] Base::Bytes GetXorBytes(Base::ByteView bytes, Base::ByteView code);
[[nodiscard]] Base::Bytes GetQuickXorBytes(Base::ByteView bytes, Base::ByteView code);

} // namespace ZellFramework::Utility::Encryption

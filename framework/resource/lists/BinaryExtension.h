#pragma once

#include "base/Bytes.h"
#include "base/Stream.h"

#include <cstdint>
#include <string>
#include <string_view>

/// The small values of the version lists and of binary data-table rows. Reads throw when the stream ends first.
namespace ZellFramework::BinaryExtension {

/// Seven bits a byte, lowest first; the top bit is set on every byte but the last. A negative value is written as
/// the unsigned one with the same bits.
[[nodiscard]] std::int32_t Read7BitEncodedInt32(Base::Stream& stream);
[[nodiscard]] std::uint32_t Read7BitEncodedUInt32(Base::Stream& stream);
[[nodiscard]] std::int64_t Read7BitEncodedInt64(Base::Stream& stream);
[[nodiscard]] std::uint64_t Read7BitEncodedUInt64(Base::Stream& stream);
void Write7BitEncodedInt32(Base::Stream& stream, std::int32_t value);
void Write7BitEncodedUInt32(Base::Stream& stream, std::uint32_t value);
void Write7BitEncodedInt64(Base::Stream& stream, std::int64_t value);
void Write7BitEncodedUInt64(Base::Stream& stream, std::uint64_t value);

/// One length byte, then up to 255 bytes of UTF-8 XORed with the repeating `mask`. The format cannot tell an empty
/// string from none.
[[nodiscard]] std::string ReadEncryptedString(Base::Stream& stream, Base::ByteView mask);
void WriteEncryptedString(Base::Stream& stream, std::string_view value, Base::ByteView mask);

} // namespace ZellFramework::BinaryExtension

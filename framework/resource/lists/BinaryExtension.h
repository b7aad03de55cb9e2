#pragma once

#include "base/Bytes.h"
#include "base/Error.h"
#include "base/Stream.h"

#include <cstdint>
#include <string>
#include <string_view>

/// The small values of the version lists and of binary data-table rows. Reads throw when the stream ends first.
namespace ZellFramework::BinaryExtension {

/// A number in 7-bit groups that does not fit its type: more than five bytes for 32 bits or ten for 64, or a last
/// byte with bits beyond the type. Its reader knows which field it was, and says so.
class InvalidNumberError : public Base::Error {
public:
    using Base::Error::Error;
};

/// Seven bits a byte, lowest first; the top bit is set on every byte but the last. A negative value is written as
/// the unsigned one with the same bits. A read throws an InvalidNumberError for a number too large for its type.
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

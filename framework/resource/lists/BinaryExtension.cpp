/*
 * Reads and writes numbers in 7-bit groups, and short masked strings. The typed functions only
 * convert: the reads share ReadGroups, which is told how many bits the type has, and the writes
 * share Write7BitEncodedUInt64. Strings go through ApplyMask both ways, since a second XOR with
 * the same mask undoes the first.
 */
#include "framework/resource/lists/BinaryExtension.h"

#include "base/Error.h"
#include "base/Format.h"

#include <limits>

namespace ZellFramework::BinaryExtension {
namespace {

// The bytes AC 02 give 0x2C, then 2 << 7, together 300. For 32 bits the fifth byte has shift 28
// and room for 4 bits, so a group above 15 is refused. A fifth byte with its top bit set is
// refused too, as the loop then ends without a return.
std::uint64_t ReadGroups(Base::Stream& stream, unsigned bits) {
    std::uint64_t value = 0;
    for (unsigned shift = 0; shift < bits; shift += 7) {
        const auto byte = stream.ReadLittleEndian<std::uint8_t>();
        const std::uint64_t group = byte & 0x7FU;
        // The last byte that the type has room for carries only its remaining bits; more would be lost in the cast.
        if (bits - shift < 7 && group >> (bits - shift) != 0) {
            break;
        }
        value |= group << shift;
        if ((byte & 0x80U) == 0) {
            return value;
        }
    }
    throw InvalidNumberError("7 bit encoded int is invalid.");
}

void ApplyMask(std::string& text, Base::ByteView mask) {
    // Checked even when the text is empty; with text, i % 0 would be undefined.
    if (mask.empty()) {
        throw Base::Error("Code length is invalid.");
    }
    for (std::size_t i = 0; i < text.size(); ++i) {
        text[i] = static_cast<char>(text[i] ^ mask[i % mask.size()]);
    }
}

} // namespace

std::int32_t Read7BitEncodedInt32(Base::Stream& stream) {
    return static_cast<std::int32_t>(ReadGroups(stream, 32));
}

std::uint32_t Read7BitEncodedUInt32(Base::Stream& stream) {
    return static_cast<std::uint32_t>(ReadGroups(stream, 32));
}

std::int64_t Read7BitEncodedInt64(Base::Stream& stream) {
    return static_cast<std::int64_t>(ReadGroups(stream, 64));
}

std::uint64_t Read7BitEncodedUInt64(Base::Stream& stream) {
    return ReadGroups(stream, 64);
}

void Write7BitEncodedInt32(Base::Stream& stream, std::int32_t value) {
    // Widened as unsigned, -1 becomes 0xFFFFFFFF and takes five bytes. Sign-extended it would take
    // ten, which the 32-bit read refuses.
    Write7BitEncodedUInt64(stream, static_cast<std::uint32_t>(value));
}

void Write7BitEncodedUInt32(Base::Stream& stream, std::uint32_t value) {
    Write7BitEncodedUInt64(stream, value);
}

void Write7BitEncodedInt64(Base::Stream& stream, std::int64_t value) {
    Write7BitEncodedUInt64(stream, static_cast<std::uint64_t>(value));
}

void Write7BitEncodedUInt64(Base::Stream& stream, std::uint64_t value) {
    for (; value >= 0x80U; value >>= 7U) {
        // The cast keeps the low seven bits and the top bit: 300 gives AC, and 2 is left for the
        // last byte.
        stream.WriteLittleEndian<std::uint8_t>(static_cast<std::uint8_t>(value | 0x80U));
    }
    stream.WriteLittleEndian<std::uint8_t>(static_cast<std::uint8_t>(value));
}

std::string ReadEncryptedString(Base::Stream& stream, Base::ByteView mask) {
    std::string text(stream.ReadLittleEndian<std::uint8_t>(), '\0');
    stream.ReadExactly({reinterpret_cast<std::uint8_t*>(text.data()), text.size()});
    ApplyMask(text, mask);
    return text;
}

void WriteEncryptedString(Base::Stream& stream, std::string_view value, Base::ByteView mask) {
    // Counts bytes, not characters. This check and the one for the mask come before the first
    // write, so a refused string leaves the stream as it was.
    if (value.size() > std::numeric_limits<std::uint8_t>::max()) {
        throw Base::Error(Base::Format("String '{0}' is too long.", value));
    }
    std::string text(value);
    ApplyMask(text, mask);
    stream.WriteLittleEndian<std::uint8_t>(static_cast<std::uint8_t>(text.size()));
    stream.Write(Base::AsBytes(text));
}

} // namespace ZellFramework::BinaryExtension

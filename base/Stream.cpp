/*
 * Builds exact reads, copying and integer encoding on a stream's virtual Read, Write, Length and
 * Position, and implements the stream in memory. Integers pass through ReadUnsigned and
 * WriteUnsigned, which place each byte by shifting, so the byte order does not depend on the
 * machine. ReadExactly turns a short read into an Error, while Read and CopyTo just return the
 * smaller count.
 */
#include "base/Stream.h"

#include "base/Error.h"

#include <algorithm>
#include <array>
#include <utility>

namespace Base {
namespace {

[[noreturn]] void ThrowEnded(std::int64_t count, std::int64_t position) {
    throw Error("Can not read " + std::to_string(count) + " bytes at position " + std::to_string(position) +
                ": the data ends too early.");
}

} // namespace

std::int64_t Stream::Remaining() const {
    // A position past the end gives 0, not a negative count; MemoryStream::Read and Write rely on
    // that.
    return std::max<std::int64_t>(0, Length() - Position());
}

void Stream::ReadExactly(std::span<std::uint8_t> buffer) {
    const std::size_t count = Read(buffer);
    if (count != buffer.size()) {
        // Read has already moved the position, so the count comes off again: 3 bytes got of 8
        // wanted at 10 leave it at 13, and the error says 10.
        ThrowEnded(std::ssize(buffer), Position() - static_cast<std::int64_t>(count));
    }
}

Bytes Stream::ReadBytes(std::int64_t count) {
    if (count < 0 || count > Remaining()) {
        ThrowEnded(count, Position());
    }
    Bytes bytes(static_cast<std::size_t>(count));
    ReadExactly(bytes);
    return bytes;
}

std::int64_t Stream::CopyTo(Stream& target, std::int64_t count) {
    std::array<std::uint8_t, 64 * 1024> piece;
    std::int64_t copied = 0;
    while (copied < count) {
        const auto wanted = static_cast<std::size_t>(std::min<std::int64_t>(count - copied, std::ssize(piece)));
        const std::size_t got = Read({piece.data(), wanted});
        // Only a read of nothing ends the copy early, so no length is needed beforehand.
        if (got == 0) {
            break;
        }
        target.Write({piece.data(), got});
        copied += static_cast<std::int64_t>(got);
    }
    return copied;
}

std::int32_t Stream::Read7BitEncodedInt32() {
    std::uint32_t value = 0;
    // The shifts are 0, 7, 14, 21 and 28; a fifth byte with its top bit set leads to the error. AC
    // 02 gives 0x2C | 2 << 7 = 300.
    for (unsigned shift = 0; shift < 35; shift += 7) {
        const auto byte = ReadLittleEndian<std::uint8_t>();
        value |= static_cast<std::uint32_t>(byte & 0x7FU) << shift;
        if ((byte & 0x80U) == 0) {
            return static_cast<std::int32_t>(value);
        }
    }
    throw Error("7 bit encoded int value is invalid.");
}

void Stream::Write7BitEncodedInt32(std::int32_t value) {
    // Unsigned, so that the shift brings in zeros and the loop ends for negative values: -1
    // becomes FF FF FF FF 0F.
    auto rest = static_cast<std::uint32_t>(value);
    for (; rest >= 0x80U; rest >>= 7U) {
        WriteUnsigned(rest | 0x80U, 1);
    }
    WriteUnsigned(rest, 1);
}

std::uint64_t Stream::ReadUnsigned(std::size_t size) {
    std::array<std::uint8_t, 8> bytes{};
    ReadExactly({bytes.data(), size});
    std::uint64_t value = 0;
    for (std::size_t i = 0; i < size; ++i) {
        value |= std::uint64_t{bytes[i]} << (8 * i);
    }
    return value;
}

void Stream::WriteUnsigned(std::uint64_t value, std::size_t size) {
    std::array<std::uint8_t, 8> bytes{};
    for (std::size_t i = 0; i < size; ++i) {
        bytes[i] = static_cast<std::uint8_t>(value >> (8 * i));
    }
    Write({bytes.data(), size});
}

void MemoryStream::SetLength(std::int64_t length) {
    if (length < 0) {
        throw Error("A stream's length can not be negative.");
    }
    m_Bytes.resize(static_cast<std::size_t>(length));
    m_Position = std::min(m_Position, length);
}

void MemoryStream::SetPosition(std::int64_t position) {
    if (position < 0) {
        throw Error("A stream's position can not be negative.");
    }
    m_Position = position;
}

std::size_t MemoryStream::Read(std::span<std::uint8_t> buffer) {
    const std::int64_t count = std::min<std::int64_t>(std::ssize(buffer), Remaining());
    // At or past the end nothing is copied, and no iterator beyond the bytes is formed.
    if (count > 0) {
        std::copy_n(m_Bytes.begin() + m_Position, count, buffer.begin());
        m_Position += count;
    }
    return static_cast<std::size_t>(count);
}

void MemoryStream::Write(ByteView bytes) {
    if (m_Position > Length()) {
        m_Bytes.resize(static_cast<std::size_t>(m_Position));
    }
    // Overwrites up to the end and appends the rest: 5 bytes at position 8 of 10 replace 2 and add
    // 3.
    const std::int64_t overlap = std::min<std::int64_t>(std::ssize(bytes), Remaining());
    std::copy_n(bytes.begin(), overlap, m_Bytes.begin() + m_Position);
    m_Bytes.insert(m_Bytes.end(), bytes.begin() + overlap, bytes.end());
    m_Position += std::ssize(bytes);
}

Bytes MemoryStream::Take() {
    // Without this, the next write would first fill the emptied stream with zeros up to the old
    // position.
    m_Position = 0;
    return std::exchange(m_Bytes, {});
}

} // namespace Base

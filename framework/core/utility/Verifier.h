#pragma once

#include "base/Stream.h"

#include <array>

/// The CRC-32 of IEEE 802.3. Its 32 bits travel as a signed integer, in files and JSON alike. Any thread.
namespace ZellFramework::Utility::Verifier {

/// A checksum of bytes that come in pieces.
class Crc32 {
public:
    void Update(Base::ByteView bytes);
    [[nodiscard]] std::int32_t Value() const { return static_cast<std::int32_t>(~m_Hash); }

private:
    std::uint32_t m_Hash = 0xFFFFFFFF;
};

[[nodiscard]] std::int32_t GetCrc32(Base::ByteView bytes);
[[nodiscard]] std::int32_t GetCrc32(Base::ByteView bytes, std::size_t offset, std::size_t length);
/// From the stream's position to its end.
[[nodiscard]] std::int32_t GetCrc32(Base::Stream& stream);
/// As if the first `length` bytes read (all, when it is negative) had been XORed with the repeating code.
[[nodiscard]] std::int32_t GetCrc32(Base::Stream& stream, Base::ByteView code, std::int64_t length);

/// Most significant byte first.
[[nodiscard]] std::array<std::uint8_t, 4> GetCrc32Bytes(std::int32_t crc32);
void GetCrc32Bytes(std::int32_t crc32, std::span<std::uint8_t> bytes, std::size_t offset = 0);

} // namespace ZellFramework::Utility::Verifier

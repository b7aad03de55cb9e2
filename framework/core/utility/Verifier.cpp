/*
 * Computes a CRC-32 by table lookup, and all the public functions end in Crc32::Update. Short
 * input is hashed a byte at a time, while longer input goes through four interleaved lanes that
 * are folded back into one hash. Streams are read in blocks and can be XORed with a repeating code
 * on the way. Both tables are built at compile time, so the only changing state is the hash in
 * each Crc32 object.
 */
#include "framework/core/utility/Verifier.h"

#include "framework/core/Require.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace ZellFramework::Utility::Verifier {
namespace {

// The polynomial with its bits reversed, which fits a hash that shifts right and takes the lowest
// bit of each byte first.
constexpr std::uint32_t kPolynomial = 0xEDB88320;
constexpr std::size_t kBlockLength = 4096;

// A step depends on the one before it, which leaves the processor waiting. So long input is dealt, a word at a time,
// to several lanes whose steps are independent, and the lanes are joined at the end.
using Word = std::uint64_t;
constexpr std::size_t kLanes = 4;
constexpr std::size_t kStride = kLanes * sizeof(Word);
// StepLane loads four bytes as one integer and expects the first of them in the lowest bits.
static_assert(std::endian::native == std::endian::little);

using Table = std::array<std::uint32_t, 256>;

// Entry n is what eight single-bit steps make of n. For n = 128, seven shifts bring the bit down
// to 1, and the eighth shifts it out and leaves kPolynomial itself.
constexpr Table kByteTable = [] {
    Table table{};
    for (std::uint32_t n = 0; n < table.size(); ++n) {
        table[n] = n;
        for (int bit = 0; bit < 8; ++bit) {
            table[n] = (table[n] >> 1) ^ ((table[n] & 1) != 0 ? kPolynomial : 0);
        }
    }
    return table;
}();

constexpr std::uint32_t Step(std::uint32_t hash, std::uint8_t byte) {
    return kByteTable[(hash ^ byte) & 0xFF] ^ (hash >> 8);
}

/// For each byte of a word: what it adds to the hash at the place of its lane's next word.
constexpr std::array<Table, sizeof(Word)> kLaneTables = [] {
    std::array<Table, sizeof(Word)> tables{};
    for (std::size_t n = 0; n < kByteTable.size(); ++n) {
        std::uint32_t hash = kByteTable[n];
        // A byte at `place` in its word has 31 - place bytes after it before the lane's next word,
        // 32 bytes on. The tables therefore carry it over that many zero bytes: 31 for place 0, 24
        // for place 7.
        for (std::size_t zeros = 1; zeros < kStride; ++zeros) {
            hash = Step(hash, 0);
            if (const std::size_t place = kStride - 1 - zeros; place < sizeof(Word)) {
                tables[place][n] = hash;
            }
        }
    }
    return tables;
}();

std::uint32_t StepLane(std::uint32_t hash, const std::uint8_t* bytes) {
    std::uint32_t low = 0;
    std::memcpy(&low, bytes, sizeof(low));
    // The hash overlaps only the first four bytes of the word, so bytes 4 to 7 are looked up as
    // they are.
    low ^= hash;
    const auto& t = kLaneTables;
    return t[0][low & 0xFF] ^ t[1][(low >> 8) & 0xFF] ^ t[2][(low >> 16) & 0xFF] ^ t[3][low >> 24] ^ t[4][bytes[4]] ^
           t[5][bytes[5]] ^ t[6][bytes[6]] ^ t[7][bytes[7]];
}

std::uint32_t StepBytes(std::uint32_t hash, Base::ByteView bytes) {
    for (const std::uint8_t byte : bytes) {
        hash = Step(hash, byte);
    }
    return hash;
}

std::int32_t Checksum(Base::Stream& stream, Base::ByteView code, std::uint64_t codedLength) {
    Crc32 crc;
    std::array<std::uint8_t, kBlockLength> block; // NOLINT(cppcoreguidelines-pro-type-member-init)
    std::uint64_t coded = 0;
    while (const std::size_t count = stream.Read(block)) {
        // `coded` runs on across blocks, so the code does not restart with each read: after a full
        // first block, a code of 3 bytes goes on at index 4096 % 3 = 1. With a codedLength of 0
        // the body never runs, which is what lets the code be empty.
        for (std::size_t i = 0; i < count && coded < codedLength; ++i) {
            block[i] ^= code[coded++ % code.size()];
        }
        crc.Update({block.data(), count});
    }
    return crc.Value();
}

} // namespace

// Pieces may be of any size, and the result is the same as for one call with all the bytes joined.
void Crc32::Update(Base::ByteView bytes) {
    if (bytes.size() >= 2 * kStride) {
        // Only the first lane starts from the hash so far and the others from 0. CRC steps are
        // linear under XOR, so the lanes can be worked out apart and combined later.
        std::array<std::uint32_t, kLanes> lanes{m_Hash};
        // Stops while at least kStride bytes are left, because the join below needs one more word
        // for each lane. Of 100 bytes, two rounds take 64, the join takes 32 of the remaining 36,
        // and the last 4 go through StepBytes.
        for (; bytes.size() >= 2 * kStride; bytes = bytes.subspan(kStride)) {
#pragma GCC unroll 4
            for (std::size_t lane = 0; lane < kLanes; ++lane) {
                lanes[lane] = StepLane(lanes[lane], bytes.data() + lane * sizeof(Word));
            }
        }
        // The old value already lives on in the first lane; keeping it here would count it twice.
        m_Hash = 0;
        for (const std::uint32_t lane : lanes) {
            m_Hash = StepBytes(m_Hash ^ lane, bytes.first(sizeof(Word)));
            bytes = bytes.subspan(sizeof(Word));
        }
    }
    m_Hash = StepBytes(m_Hash, bytes);
}

std::int32_t GetCrc32(Base::ByteView bytes) {
    Crc32 crc;
    crc.Update(bytes);
    return crc.Value();
}

std::int32_t GetCrc32(Base::ByteView bytes, std::size_t offset, std::size_t length) {
    Require(Fits(bytes.size(), offset, length), "参数Offset or length 无效");
    return GetCrc32(bytes.subspan(offset, length));
}

std::int32_t GetCrc32(Base::Stream& stream) {
    return Checksum(stream, {}, 0);
}

std::int32_t GetCrc32(Base::Stream& stream, Base::ByteView code, std::int64_t length) {
    // An empty code would make Checksum take a remainder by zero.
    Require(!code.empty(), "Code length is invalid.");
    return Checksum(stream, code, length < 0 ? UINT64_MAX : static_cast<std::uint64_t>(length));
}

std::array<std::uint8_t, 4> GetCrc32Bytes(std::int32_t crc32) {
    // The cast keeps the low eight bits, so the sign bits that a negative value shifts in are
    // lost. 0xCBF43926 gives CB, F4, 39, 26.
    const auto byte = [&](int shift) { return static_cast<std::uint8_t>(crc32 >> shift); };
    return {byte(24), byte(16), byte(8), byte(0)};
}

void GetCrc32Bytes(std::int32_t crc32, std::span<std::uint8_t> bytes, std::size_t offset) {
    // Checked before anything is written, since subspan itself does not check its range.
    Require(Fits(bytes.size(), offset, sizeof(crc32)), "参数Offset or length 无效");
    std::ranges::copy(GetCrc32Bytes(crc32), bytes.subspan(offset).begin());
}

} // namespace ZellFramework::Utility::Verifier

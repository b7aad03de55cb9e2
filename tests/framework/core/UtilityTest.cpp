/*
 * Checks the core utilities against known answers: checksums, masking, text encodings, raw memory,
 * line reading, paths and collections. Checksums are compared with a slow bit-by-bit model, most
 * other results with values written out by hand. Random's seed and Marshal's cached block outlive
 * a single call, so the code that depends on them sets or frees them first.
 */
#include "framework/core/Utility.h"

#include "framework/core/collections/ZellMultiDictionary.h"
#include "framework/core/utility/StringExtension.h"
#include "tests/framework/Trace.h"
#include "tests/support/Folders.h"

namespace Testing {
namespace {

using namespace ZellFramework;
using namespace ZellFramework::Utility;
using testing::ElementsAre;

// Seeding before drawing gives the same bytes on each call, so a failing length can be reproduced.
Base::Bytes Noise(std::size_t length) {
    Base::Bytes bytes(length);
    Random::SetSeed(1);
    Random::GetRandomBytes(bytes);
    return bytes;
}

// The reference model for CRC-32 in its reflected form: the low bit leaves first, and multiplying
// by it applies the polynomial only when it was 1. The cast gives the signed type that the results
// are compared with.
std::int32_t BitwiseCrc(Base::ByteView bytes) {
    std::uint32_t crc = ~0U;
    for (const std::uint8_t byte : bytes) {
        crc ^= byte;
        for (int bit = 0; bit < 8; ++bit) {
            crc = (crc >> 1) ^ ((crc & 1) * 0xEDB88320);
        }
    }
    return static_cast<std::int32_t>(~crc);
}

TEST(Verifier, IsTheStandardCrcAtEveryLengthAndAlignment) {
    // CBF43926 is the published check value for these nine digits; the bytes come out highest
    // first.
    EXPECT_THAT(Verifier::GetCrc32Bytes(Verifier::GetCrc32(Base::AsBytes("123456789"))),
                ElementsAre(0xCB, 0xF4, 0x39, 0x26));
    const Base::Bytes bytes = Noise(300);
    for (std::size_t length = 0; length < 290; ++length) {
        // The offset runs through 0 to 8 so that reads begin at different alignments. The furthest
        // end is 8 + 287 = 295, inside the 300 bytes.
        EXPECT_EQ(Verifier::GetCrc32(bytes, length % 9, length),
                  BitwiseCrc(std::span(bytes).subspan(length % 9, length)))
            << length;
    }
    // 2 + SIZE_MAX wraps round to 1, so a bound checked by plain addition would accept this range.
    EXPECT_REFUSED(Verifier::GetCrc32(bytes, 2, SIZE_MAX), "无效");
}

TEST(Verifier, ACodedStreamIsSummedAsIfItWereMasked) {
    const Base::Bytes bytes = Noise(10'000);
    const Base::Bytes code{1, 2, 3};
    // Pairs the length asked for with the bytes that end up masked: -1 and a length beyond the end
    // both mean the whole 10,000.
    for (const auto& [length, masked] : {std::pair(0, 0), {220, 220}, {5000, 5000}, {-1, 10'000}, {20'000, 10'000}}) {
        Base::MemoryStream stream(bytes);
        EXPECT_EQ(Verifier::GetCrc32(stream, code, length), BitwiseCrc(Encryption::GetXorBytes(bytes, 0, masked, code)))
            << length;
    }
}

TEST(Encryption, TheCodeIsAlignedToTheStartOfTheBytes) {
    const Base::Bytes code{1, 2, 3};
    // The code index follows the position in the array, not the start of the range: index 2 takes
    // code[2] = 3, index 3 wraps to code[0] = 1, index 4 takes 2.
    EXPECT_THAT(Encryption::GetXorBytes(Base::Bytes(6), 2, 3, code), ElementsAre(0, 0, 3, 1, 2, 0));
    // Masking zeros with a nonzero code leaves no zero, so 1000 - 780 = 220 bytes were masked. An
    // array of 100 is shorter than that and is refused.
    EXPECT_EQ(std::ranges::count(Encryption::GetQuickXorBytes(Base::Bytes(1000), code), 0), 780);
    EXPECT_REFUSED(Encryption::GetQuickXorBytes(Base::Bytes(100), code), "Start index or length is invalid.");
    EXPECT_REFUSED(Encryption::GetXorBytes(code, {}), "Code length is invalid.");
}

TEST(Converter, TextsGoToEachEncodingAndBack) {
    using enum Converter::Encoding;
    struct Case {
        Converter::Encoding encoding;
        Base::Bytes bytes;
        std::string_view readBack;
    };
    // One, two, three and four bytes long in UTF-8. The last character lies beyond 16 bits, so
    // UTF-16 needs the surrogate pair D842 DFB7, and the single-byte encodings replace it with one
    // question mark, not two.
    constexpr std::string_view kText = "aé鼓\U00020BB7";
    const Case cases[] = {
        {Utf8, Base::ToBytes(kText), kText},
        {Utf16LittleEndian, {0x61, 0, 0xE9, 0, 0x13, 0x9F, 0x42, 0xD8, 0xB7, 0xDF}, kText},
        {Utf16BigEndian, {0, 0x61, 0, 0xE9, 0x9F, 0x13, 0xD8, 0x42, 0xDF, 0xB7}, kText},
        {Utf32LittleEndian, {0x61, 0, 0, 0, 0xE9, 0, 0, 0, 0x13, 0x9F, 0, 0, 0xB7, 0x0B, 2, 0}, kText},
        {Latin1, {0x61, 0xE9, '?', '?'}, "aé??"},
        {Ascii, {0x61, '?', '?', '?'}, "a???"},
    };
    for (const auto& [encoding, bytes, readBack] : cases) {
        EXPECT_EQ(Converter::GetBytes(kText, encoding), bytes);
        EXPECT_EQ(Converter::GetString(bytes, encoding), readBack);
    }
    // A high surrogate followed by an ordinary letter, then half a code unit at the end: each
    // broken piece reads as one U+FFFD and the letter between survives.
    const Base::Bytes halves{0x42, 0xD8, 0x61, 0, 0x62};
    EXPECT_EQ(Converter::GetString(halves, Utf16LittleEndian), "\uFFFDa\uFFFD");
}

TEST(Marshal, AnotherSizeCutsOrPadsAndTheBlockOnlyGrows) {
    // The cached block outlives a test, so it is freed to make the sizes below start from nothing.
    Marshal::FreeCachedHGlobal();
    EXPECT_THAT(Marshal::StructureToBytes(0x01020304, 3), ElementsAre(4, 3, 2));
    EXPECT_THAT(Marshal::StructureToBytes(std::uint8_t{9}, 3), ElementsAre(9, 0, 0));
    // One byte is taken from index 1 and the other three of the int are zero, which gives 2.
    EXPECT_EQ(Marshal::BytesToStructure<int>(1, Base::Bytes{1, 2, 3}, 1), 2);
    EXPECT_REFUSED(Marshal::StructureToBytes(1, -1), "大小<0");
    // The block grows in steps of 4096: 4097 needs two, and asking for 1 afterwards does not
    // shrink it.
    for (const auto& [asked, held] : {std::pair(4096, 4096), {4097, 8192}, {1, 8192}}) {
        Marshal::EnsureCachedHGlobalSize(asked);
        EXPECT_EQ(Marshal::CachedHGlobalSize(), held);
    }
}

TEST(StringExtension, ReadLineSkipsEmptyLinesAndStepsPastEachEnding) {
    std::vector<std::pair<std::string_view, std::size_t>> lines;
    // The position moves past the line and its one ending: "a" ends at 2 and CR LF takes it to 4.
    // The blank line at 4 is skipped before "b", whose single CR leaves 8.
    for (std::size_t position = 0; const auto line = StringExtension::ReadLine("\na\r\n\r\nb\r\rc", position);) {
        lines.emplace_back(*line, position);
    }
    EXPECT_THAT(lines, ElementsAre(testing::Pair("a", 4), testing::Pair("b", 8), testing::Pair("c", 10)));
}

TEST(Converter, StaysInsideItsBuffers) {
    Base::Bytes bytes(6);
    // Bytes 2 to 5 become 4, 3, 2, 1, so the two at index 4 read as 0x0102. An int at index 3
    // would need a seventh byte.
    Converter::GetBytes(0x01020304, bytes, 2);
    EXPECT_EQ(Converter::GetUInt16(bytes, 4), 0x0102);
    EXPECT_TRUE(Converter::GetBoolean(bytes, 2));
    EXPECT_EQ(Marshal::BytesToStructure<int>(bytes, 2), 0x01020304);
    EXPECT_REFUSED(Converter::GetInt32(bytes, 3), "Start index is invalid.");
    EXPECT_REFUSED(Converter::GetBytes("text", bytes, SIZE_MAX), "Start index is invalid.");
    EXPECT_REFUSED(Marshal::StructureToBytes(1.0, bytes), "长度不足");
    EXPECT_REFUSED(Converter::GetPixelsFromInches(2), "You must set screen DPI first.");
}

TEST(Path, MakesAddressesAndRemovesOnlyEmptyFolders) {
    EXPECT_EQ(Path::GetRemotePath("C:\\a b\\c"), "file:///C:/a b/c");
    EXPECT_EQ(Path::GetRemotePath("/a/b"), "file:///a/b");
    EXPECT_EQ(Path::GetRemotePath("http://a\\b"), "http://a/b");

    const TempFolder folder;
    const std::string file = folder.Write("top/full/file", "x");
    std::filesystem::create_directories(folder / "top/empty/deeper");
    // False because top/full still holds a file, though the empty branch beside it is removed,
    // deepest folder first.
    EXPECT_FALSE(Path::RemoveEmptyDirectory(folder / "top"));
    EXPECT_FALSE(std::filesystem::exists(folder / "top/empty"));
    EXPECT_TRUE(std::filesystem::remove(file));
    EXPECT_TRUE(Path::RemoveEmptyDirectory(folder / "top"));
}

TEST(Collections, ReuseNodesAndKeepEachKeysOrder) {
    ZellLinkedList<std::string> list;
    list.AddLast("a");
    const std::string* node = &*list.AddLast("b");
    list.Remove("b");
    // The same address shows that the node freed by Remove was used again.
    EXPECT_EQ(&*list.AddFirst("c"), node);
    list.Clear();
    EXPECT_REFUSED(list.RemoveFirst(), "First is invalid.");

    ZellMultiDictionary<int, int> runs;
    // Odd values go under key 1 and even ones under key 0, so 2 is not found under key 1. The
    // later 7 must join behind 3 and 5, and a key without values reads as an empty range.
    for (int value = 1; value <= 6; ++value) {
        runs.Add(value % 2, value);
    }
    EXPECT_TRUE(runs.Remove(1, 1));
    EXPECT_FALSE(runs.Remove(1, 2));
    EXPECT_TRUE(runs.RemoveAll(0));
    runs.Add(1, 7);
    EXPECT_EQ(std::vector(runs[1].begin(), runs[1].end()), (std::vector{3, 5, 7}));
    EXPECT_EQ(runs[0].Count(), 0);
}

} // namespace
} // namespace Testing

/*
 * Checks the binary version lists from raw bytes up to catalogue entries. Hand-written byte
 * strings go through Parse, and the ListContents that comes out is compared as a whole value.
 * Other tests write contents and expect the same bytes or the same contents back. Damaged,
 * truncated or oversized input has to end in a Base::Error, in many cases with the position in its
 * message. A list that parses can still be refused later, when CheckedEntries looks at its names,
 * load types and indexes.
 */
#include "base/Error.h"
#include "framework/resource/lists/BinaryExtension.h"
#include "framework/resource/lists/BuiltinVersionListSerializer.h"
#include "framework/resource/lists/ListBody.h"
#include "framework/resource/manager/ListEntries.h"

#include <gmock/gmock.h>

namespace {

using namespace ZellFramework;
using namespace std::string_view_literals;
using Base::Bytes;
using Base::MemoryStream;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

// Reading goes through a callback chosen by the file's version byte, and Register supplies these
// callbacks. A version that has none is an error, as the case with version 3 below shows.
template <class Serializer>
Serializer Builtin() {
    Serializer serializer;
    ZellStage::Runtime::BuiltinVersionListSerializer::Register(serializer);
    return serializer;
}

// The files passed in are literals with the sv suffix or views with a known size, because a plain
// C string would end at its first zero byte, which here is ordinary data.
template <class Serializer>
ListContents Parse(std::string_view file) {
    MemoryStream stream(Base::AsBytes(file));
    return Builtin<Serializer>().Deserialize(stream).Contents();
}

// Written by hand. The mask swaps the case of each string's first, third, fifth... letter.
constexpr std::string_view kUpdatableV2 = "GFU\2"
                                          "\x20\0\x20\0"
                                          "\2Vx\x80\1"             // "vx", 128
                                          "\2\1A\1\1\1B\0"         // a needs b
                                          "\1\2Ui\2En\0\3"         // ui.en.dat, load type 3
                                          "\xAC\2\xFE\xFF\xFF\xFF" // 300 bytes, hash -2
                                          "\x09\4\3\2\1\2\0\1"     // compressed, and its assets
                                          "\1\3BoX\1\0"            // file systems
                                          "\1\1G\1\0"sv;           // groups

// What kUpdatableV2 has to decode to. The mask 20 00 20 00 turns "BoX" into "box": B and X have
// bit 0x20 flipped and o stays. The length AC 02 is 0x2C + 2 * 128 = 300, the bytes 04 03 02 01
// are 0x01020304 with the lowest byte first, and the empty extension is read as "dat".
const ListContents kContents{
    "vx",           128,         {{"a", {1}}, {"b", {}}}, {{"ui", "en", "dat", 3, 300, -2, 9, 0x01020304, {0, 1}}},
    {{"box", {0}}}, {{"g", {0}}}};

TEST(VersionList, Version2IsReadAndWrittenByteForByte) {
    EXPECT_EQ(Parse<UpdatableVersionListSerializer>(kUpdatableV2), kContents);
    // Write is given the mask, so that the result can be compared byte for byte. It puts out the
    // body alone, without the four bytes of signature and version, hence the substr(4) below.
    MemoryStream written;
    ListBody::Write(written, kContents, ListBody::Kind::Updatable, 2, {0x20, 0, 0x20, 0});
    EXPECT_EQ(Base::AsText(written.View()), kUpdatableV2.substr(4));

    // These 13 bytes are 4 of header, 4 of mask, 3 for "vx" and 2 for 128. The number has to be
    // found without the rest of the list.
    MemoryStream head(Base::AsBytes(kUpdatableV2.substr(0, 13)));
    EXPECT_EQ(Builtin<UpdatableVersionListSerializer>().TryGetValue(head, "InternalResourceVersion"), 128);
    // The second query also has to start at the header. A key that the list does not offer gives
    // an empty optional, not an error.
    head.SetPosition(0);
    EXPECT_EQ(Builtin<UpdatableVersionListSerializer>().TryGetValue(head, "Other"), std::nullopt);
}

TEST(VersionList, Version0NamesItsAssetsAndVersion1HasNoFileSystems) {
    // Version 0 has counts of four bytes and keeps the asset names inside their resource. Z, Y and
    // Q with 0x20 flipped are z, y and q. Assets come out sorted, y as 0 and z as 1, so the
    // resource, which names z first, holds {1, 0}. The dependencies of z are y, index 0, and q,
    // which no resource contains and which therefore becomes -1.
    const ListContents old =
        Parse<PackageVersionListSerializer>("GFP\0\0\0\0\0\1v\7\0\0\0\2\0\0\0\1\0\0\0"
                                            "\1r\0\1\5\0\0\0\x20\0\0\0" // The hash code is the mask of the asset names.
                                            "\2\0\0\0\1Z\2\0\0\0\1Y\1Q\1Y\0\0\0\0" // z needs y and the unlisted q
                                            "\1\0\0\0\1g\1\0\0\0\0\0"sv);
    EXPECT_EQ(old,
              (ListContents{
                  "v", 7, {{"y", {}}, {"z", {0, -1}}}, {{"r", "", "", 1, 5, 0x20, 0, 0, {1, 0}}}, {}, {{"g", {0}}}}));

    // The last five bytes are one group, "g", with one index, 0. They follow the resource
    // directly, with no count of file systems in between.
    EXPECT_EQ(Parse<PackageVersionListSerializer>("GFP\1\0\0\0\0\0\7\0\1\1r\0\3bin\1\5\6\0\0\0\0\1\1g\1\0"sv),
              (ListContents{"", 7, {}, {{"r", "", "bin", 1, 5, 6}}, {}, {{"g", {0}}}}));
}

TEST(VersionList, EachVersionOfALocalListKeepsWhatItCan) {
    const auto serializer = Builtin<ReadWriteVersionListSerializer>();
    const ListContents contents{.resources = {{"铜鼓", "en", "bin", 4, 70'000, -5}}, .fileSystems = {{"box", {0}}}};
    ListContents expected = contents;
    // The order matters: going down from 2, each older format loses one thing more, so `expected`
    // can be trimmed step by step. Version 2 is written without naming a version, which also
    // checks that it is the default.
    for (const int version : {2, 1, 0}) {
        MemoryStream stream;
        ASSERT_TRUE(version == 2
                        ? serializer.Serialize(stream, LocalVersionList(contents))
                        : serializer.Serialize(stream, LocalVersionList(contents), static_cast<std::uint8_t>(version)));
        EXPECT_EQ(stream.View()[3], version);
        EXPECT_EQ(Parse<ReadWriteVersionListSerializer>(Base::AsText(stream.View())), expected);
        // Version 1 has no file systems, so they go after the pass for 2. Version 0 has no
        // extension either, so that goes after the pass for 1.
        version == 2 ? expected.fileSystems.clear() : expected.resources[0].Extension.clear();
    }
}

TEST(VersionList, DamagedFilesAreRefused) {
    // FF FF FF FF 07 is 2147483647, a valid number but an impossible count. Five bytes of 80 each
    // announce another byte, so that number has no end within 32 bits. The last case is one
    // resource with an empty name.
    const std::pair<std::string_view, const char*> cases[] = {
        {"GFW\2"sv, "所需头标识 'GFR', 当前指定流的头标识 'GFW'"},
        {"GFR\3"sv, "反序列化回调函数的版本 '3' 不存在"},
        {"GFR\2mask\xFF\xFF\xFF\xFF\x07"sv, "counts 2147483647 entries"},
        {"GFR\2mask\x80\x80\x80\x80\x80"sv, "the count of resources at position 8 as more than 32 bits"},
        {"GFR\1mask\1\0\0\0\0\0hash"sv, "Name is invalid."},
    };
    for (const auto& [file, message] : cases) {
        EXPECT_THAT([file = file] { Parse<ReadOnlyVersionListSerializer>(file); },
                    ThrowsMessage<Base::Error>(HasSubstr(message)));
    }
    // The last byte of the list is an index that its group has announced, so no shorter prefix is
    // complete, and each has to throw instead of giving a partial list.
    for (std::size_t length = 0; length < kUpdatableV2.size(); ++length) {
        EXPECT_THROW(Parse<UpdatableVersionListSerializer>(kUpdatableV2.substr(0, length)), Base::Error) << length;
    }
    EXPECT_THAT([] { return PackageVersionList().Assets(); }, ThrowsMessage<Base::Error>("单机模式版本资源列表无效"));
}

/// A read-only list of version 2, with no mask, of `count` resources named "r" and one `length` long.
std::string LocalList(int count, Base::ByteView length = Base::AsBytes("\1"sv)) {
    // The stream starts at position 0, so it is moved to its end first; otherwise the writes would
    // go over the signature. The count is then at position 8 and, if it takes one byte, the first
    // length is at 14, as the messages below say.
    MemoryStream stream(Base::AsBytes("GFR\2\0\0\0\0"sv));
    stream.SetPosition(stream.Length());
    BinaryExtension::Write7BitEncodedInt32(stream, count);
    for (int i = 0; i < count; ++i) {
        stream.Write(Base::AsBytes("\1r\0\0\1"sv)); // The name, no variant, the usual extension, a load type.
        stream.Write(i == 0 ? length : Base::AsBytes("\1"sv));
        stream.Write(Base::AsBytes("hash"sv));
    }
    stream.Write(Base::AsBytes("\0"sv)); // No file systems.
    return std::string(Base::AsText(stream.View()));
}

TEST(VersionList, ANumberTooLargeForItsFieldIsNamedWithItsBound) {
    EXPECT_EQ(Parse<ReadOnlyVersionListSerializer>(LocalList(1)).resources.at(0).Length, 1);
    // In the second case the fifth byte counts units of 2^28: 0x14 is 20, and 20 * 256 MiB is 5
    // GiB.
    const std::pair<Bytes, const char*> cases[] = {
        // 100 GiB, in six bytes.
        {{0x80, 0x80, 0x80, 0x80, 0x80, 0x19}, "the length of 'r' at position 14 as more than 32 bits"},
        // 5 GiB fits in five bytes, but not in the 32 bits that a length has, so it cannot be read as 1 GiB.
        {{0x80, 0x80, 0x80, 0x80, 0x14}, "the length of 'r' at position 14 as more than 32 bits"},
    };
    for (const auto& [length, message] : cases) {
        EXPECT_THAT([&] { Parse<ReadOnlyVersionListSerializer>(LocalList(1, length)); },
                    ThrowsMessage<Base::Error>(AllOf(HasSubstr(message), HasSubstr("at most 2147483647"))));
    }
}

TEST(VersionList, AListThatCountsMoreEntriesThanAnyReleaseIsRefusedBeforeTheyAreHeld) {
    const auto count = static_cast<int>(ListBody::kMaxListEntries);
    // A list exactly at the bound is still accepted; one entry more is refused.
    EXPECT_EQ(Parse<ReadOnlyVersionListSerializer>(LocalList(count)).resources.size(), ListBody::kMaxListEntries);
    EXPECT_THAT([&] { Parse<ReadOnlyVersionListSerializer>(LocalList(count + 1)); },
                ThrowsMessage<Base::Error>(HasSubstr("counts 100001 resources at position 8, which makes it more "
                                                     "than the 100000 entries that a list may have")));

    // Every count adds to the same bound: here the file systems' indexes pass it.
    std::string list = LocalList(count - 1);
    // The last byte was the count of file systems, 0. It becomes 1, and the bytes added below
    // describe that file system. The sum is 99999 resources + 1 file system + 1 index = 100001,
    // one above the bound.
    list.back() = '\1';
    list += "\1b"; // A file system named "b"...
    MemoryStream indexes;
    BinaryExtension::Write7BitEncodedInt32(indexes, 1);
    list += Base::AsText(indexes.View());
    list += '\0';
    EXPECT_THAT([&] { Parse<ReadOnlyVersionListSerializer>(list); },
                ThrowsMessage<Base::Error>(HasSubstr("counts 1 indexes of 'b'")));
}

TEST(VersionList, NothingUnsafeGetsIntoTheCatalogue) {
    EXPECT_EQ(CheckedEntries(kContents).at(0).fileSystemName, "box");
    using List = ListContents&;
    // Each entry spoils one thing in a fresh copy of kContents, which has two assets and one
    // resource. Asset index 2 and resource index 1 are thus the first ones out of range. The
    // dependency -1 is what a version 0 list gives for an unlisted asset: it parses, but it gets
    // no further than this.
    void (*const spoilers[])(List) = {
        [](List list) { list.resources[0].Name = "../ui"; },
        [](List list) { list.resources[0].Name = "/etc/ui"; },
        [](List list) { list.resources[0].Name = "..\\ui"; },
        [](List list) { list.resources[0].Variant = "/../../x"; },
        [](List list) { list.resources[0].Extension = "x/.."; },
        [](List list) { list.resources[0] = {"ZellFrameworkList", "", "dat"}; },
        [](List list) { list.fileSystems[0].Name = "../box"; },
        [](List list) { list.resources[0].LoadType = 7; },
        [](List list) { list.resources[0].CompressedLength = -1; },
        [](List list) { list.resources[0].AssetIndexes = {2}; },
        [](List list) { list.assets[0].DependencyAssetIndexes = {-1}; },
        [](List list) { list.fileSystems[0].ResourceIndexes = {1}; },
        [](List list) { list.resourceGroups[0].ResourceIndexes = {1}; },
    };
    for (const auto& spoil : spoilers) {
        ListContents list = kContents;
        spoil(list);
        // The number printed on failure is the position of the spoiler that was let through.
        EXPECT_THROW(static_cast<void>(CheckedEntries(list)), Base::Error) << &spoil - spoilers;
    }
}

TEST(BinaryExtension, KeepsToItsLimits) {
    using namespace BinaryExtension;
    MemoryStream stream;
    for (const int value : {127, 128, -1}) {
        Write7BitEncodedInt32(stream, value);
    }
    // Negative numbers are written as unsigned, so -1 takes the full five bytes. Take also leaves
    // the stream empty, which the reads further down rely on, as they start at position 0.
    EXPECT_THAT(stream.Take(), ElementsAre(0x7F, 0x80, 1, 0xFF, 0xFF, 0xFF, 0xFF, 0x0F));

    const Bytes mask{1, 2, 3};
    Write7BitEncodedInt64(stream, INT64_MIN);
    // The limit is 255 bytes, and 256 must throw. The mask is shorter than the text and so has to
    // repeat.
    WriteEncryptedString(stream, std::string(255, 'x'), mask);
    EXPECT_THROW(WriteEncryptedString(stream, std::string(256, 'x'), mask), Base::Error);
    stream.SetPosition(0);
    EXPECT_EQ(Read7BitEncodedInt64(stream), INT64_MIN);
    EXPECT_EQ(ReadEncryptedString(stream, mask), std::string(255, 'x'));
}

} // namespace

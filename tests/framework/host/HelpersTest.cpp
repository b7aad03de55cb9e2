/*
 * Exercises the host's gzip and JSON helpers through the Compression and Json front ends, and in
 * the last test directly. The front ends hold one current helper for the whole process, so a test
 * installs the one it needs before calling them. Compression is checked for a round trip, equal
 * output from bytes and streams, and refusal of damaged input; JSON for what each helper accepts
 * and for the bound on values.
 */
#include "framework/core/Utility.h"
#include "framework/host/helpers/DefaultCompressionHelper.h"
#include "framework/host/helpers/JsonHelpers.h"
#include "tests/framework/Trace.h"

namespace Testing {
namespace {

using namespace ZellFramework::Utility;
using namespace ZellStage::Runtime;

TEST(Gzip, RoundTripsRepeatablyAndRejectsDamage) {
    Compression::SetCompressionHelper(std::make_shared<DefaultCompressionHelper>());
    for (const std::size_t length : {0, 1, 65'536, 300'000}) {
        Base::Bytes plain(length);
        // Half noise and half zeros, so one input has both a part that hardly compresses and one
        // that compresses well.
        Random::GetRandomBytes(std::span(plain).first(length / 2));
        const Base::Bytes packed = Compression::Compress(plain).value();
        // Gzip's magic, the deflate method and no flags, then the modification time. That is a
        // constant instead of the clock, so equal input packs to equal bytes.
        EXPECT_THAT(std::vector(packed.begin(), packed.begin() + 8),
                    testing::ElementsAre(0x1F, 0x8B, 8, 0, 0x19, 0x86, 0x02, 0x20));

        Base::MemoryStream plainStream(plain);
        Base::MemoryStream packedStream(packed);
        EXPECT_EQ(Compression::Compress(plainStream), packed);
        EXPECT_EQ(Compression::Decompress(packedStream), plain);

        Base::Bytes damaged = packed;
        // Gzip ends in four bytes of checksum and four of length. The sixth from the end belongs
        // to the checksum, so the data still unpacks but no longer matches it.
        damaged[damaged.size() - 6] ^= 1;
        EXPECT_FALSE(Compression::Decompress(damaged));
        EXPECT_FALSE(Compression::Decompress(std::span(packed).first(packed.size() - 1)));
        EXPECT_FALSE(Compression::Decompress(plain));
    }
}

struct Entry : Base::Object, Json::IRecord {
    void DeclareFields(Base::Fields& fields) override {
        fields("name", name);
        fields("size", size);
    }
    std::string name;
    // Stays 3 when the JSON leaves the field out, as the list below shows.
    int size = 3;
};

TEST(JsonHelpers, OnlyTheGeneralOneReadsListsAndOnlyTheDefaultOneRunTimeTypes) {
    Base::TypeRegistry::Register<Entry>();
    Json::SetJsonHelper(std::make_shared<GeneralJsonHelper>());
    const auto entries = Json::ToObject<std::vector<Entry>>(R"([{"name": "鼓", "unknown": 1}])");
    EXPECT_EQ(Json::ToJson(entries), R"([{"name":"鼓","size":3}])");
    EXPECT_THROW(std::ignore = Json::ToObject<Entry>("<html>"), Base::Error);
    // The general helper refuses a type known only at run time; the default helper takes it but
    // refuses lists.
    EXPECT_REFUSED(Json::ToObject(Base::Type::Of<Entry>(), "{}"), "ToObject(Type objectType, string json)");

    Json::SetJsonHelper(std::make_shared<DefaultJsonHelper>());
    EXPECT_REFUSED(Json::ToObject<std::vector<Entry>>("[]"), "a record");
    EXPECT_EQ(dynamic_cast<Entry&>(*Json::ToObject(Base::Type::Of<Entry>(), R"({"size": 5})")).size, 5);
}

TEST(JsonHelpers, TextOfMoreValuesThanItsBoundIsRefused) {
    struct Case {
        std::string_view json;
        std::size_t values; // Each member and item, and the document.
    };
    // In the first text the document, a, b and the two items of b make 5; in the second the
    // document, a, b and c make 4.
    const Case cases[] = {{R"({"a": {}, "b": [0, "x"]})", 5}, {R"({"a": {"b": {"c": null}}})", 4}};
    const std::shared_ptr<Json::IJsonHelper> helpers[] = {std::make_shared<GeneralJsonHelper>(),
                                                          std::make_shared<DefaultJsonHelper>()};
    for (const auto& helper : helpers) {
        for (const auto& [json, values] : cases) {
            SCOPED_TRACE(json);
            // A bound equal to the count changes nothing, and one less is refused.
            EXPECT_EQ(helper->ToValue(json, values), helper->ToValue(json, Json::kAnyNumberOfValues));
            EXPECT_REFUSED(helper->ToValue(json, values - 1),
                           "JSON of more than " + std::to_string(values - 1) + " values, the most that are taken");
        }
    }
}

} // namespace
} // namespace Testing

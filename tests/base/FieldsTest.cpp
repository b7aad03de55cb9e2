/*
 * Converts a record to a Value and back through one DeclareFields method, which serves both
 * directions. Strict reading refuses whatever doesn't fit and names the place, while lenient
 * reading converts or skips it. A last test covers the insertion order of OrderedMap.
 */
#include "base/Fields.h"

#include "base/OrderedMap.h"

#include <gmock/gmock.h>

namespace Base {
namespace {

using enum FieldContext::Mode;
enum class Shape { Round, Square };

struct Drum {
    std::string name = "unnamed";
    std::int8_t rays = 12;
    Shape shape = Shape::Round;
    std::optional<float> depth;
    std::vector<Drum> copies;

    void DeclareFields(Fields& fields) {
        fields("name", name);
        fields("rays", rays);
        fields("shape", shape);
        fields("depth", depth);
        fields("copies", copies);
    }
    // Compares the nested copies as well, so the round trip is checked at every depth.
    bool operator==(const Drum&) const = default;
};

TEST(Fields, ARecordSurvivesTheRoundTrip) {
    const Drum drum{"麻江", 8, Shape::Square, 0.5F, {Drum{}}};
    EXPECT_EQ(FromValue<Drum>(ToValue(drum), Strict), drum);
}

TEST(Fields, StrictErrorsNameTheField) {
    // Each level puts its own name or index in front of the message, so a nested fault reads as a
    // path from the outside in.
    const std::pair<Value, const char*> cases[] = {
        {Value::Map({{"rayz", 1}}), "unknown field 'rayz'"},
        {Value::Map({{"rays", 300}}), "rays: 300 is outside -128 to 127"},
        {Value::Map({{"shape", "Oval"}}), "shape: expected one of Round, Square but got \"Oval\""},
        {Value::Map({{"copies", Value::List({Value::Map({{"name", 1}})})}}),
         "copies: [0]: name: expected a text but got a whole number"},
    };
    for (const auto& [value, message] : cases) {
        const Value& source = value;
        EXPECT_THAT([&] { (void)FromValue<Drum>(source, Strict); },
                    testing::ThrowsMessage<Error>(testing::StrEq(message)));
    }
}

TEST(Fields, LenientReadingTakesWhatItCan) {
    // The unknown field is dropped, 200 becomes text, "9" becomes a number, and null leaves the
    // list empty.
    const Value reply = Value::Map({{"extra", true}, {"name", 200}, {"rays", "9"}, {"copies", nullptr}});
    EXPECT_EQ(FromValue<Drum>(reply, Lenient), (Drum{.name = "200", .rays = 9}));
}

TEST(OrderedMap, KeepsTheOrderOfInsertion) {
    // Values that can only be moved show that the map never needs to copy them.
    OrderedMap<std::string, std::unique_ptr<int>> map;
    for (const char* key : {"c", "a", "b"}) {
        map[key] = std::make_unique<int>(1);
    }
    EXPECT_FALSE(map.Add("a", nullptr));
    EXPECT_TRUE(map.Remove("c"));
    // Removal gives up the old place, so "c" comes back last.
    EXPECT_TRUE(map.Add("c", nullptr));
    EXPECT_THAT(map.Keys(), testing::ElementsAre("a", "b", "c"));
    EXPECT_EQ(**map.Find("a"), 1);
}

} // namespace
} // namespace Base

/*
 * Reads curves and clips from JSON and checks values at given times. A curve is a constant or a
 * list of keys, and the easing written on a key shapes the stretch that leads to it. Faulty clips
 * must be refused with a message that tells where the fault lies.
 */
#include "engine/animation/Clip.h"
#include "engine/scene/Json.h"

#include <gmock/gmock.h>

namespace Engine {
namespace {

TEST(Curve, BlendsBetweenKeysAsTheArrivingKeySays) {
    // Halfway to 8, "in" squares the time and gives 2, and "out" mirrors it to 6. "inOut" at 0.25
    // gives 8 * (3 * 0.0625 - 2 * 0.015625) = 1.25. Of two keys at the same time, the later one
    // wins.
    const struct {
        const char* keys;
        double time;
        float expected;
    } cases[] = {
        {"7", 3, 7},
        {"[[1, 2], [3, 6]]", 0, 2},
        {"[[1, 2], [3, 6]]", 1.5, 3},
        {"[[1, 2], [3, 6]]", 9, 6},
        {R"([[0, 0], [1, 8, "in"]])", 0.5, 2},
        {R"([[0, 0], [1, 8, "out"]])", 0.5, 6},
        {R"([[0, 0], [1, 8, "inOut"]])", 0.25, 1.25},
        {R"([[0, 0], [1, 8, "step"]])", 0.99, 0},
        {R"([[0, 0], [1, 8, "step"]])", 1, 8},
        {"[[0, 0], [1, 1], [1, 5], [2, 6]]", 1, 5},
        {R"([[0, "#000000"], [1, "#FF0000"]])", 0.5, 0.5},
    };
    for (const auto& [keys, time, expected] : cases) {
        EXPECT_FLOAT_EQ(Curve(Json::Parse(keys)).NumbersAt(time).x, expected) << keys << " at " << time;
    }
}

TEST(Curve, SmoothKeepsItsSpeedThroughKeysAndNeverOvershoots) {
    // Uneven gaps and a steep rise before a nearly flat end would tempt a plain spline to
    // overshoot.
    const Curve curve(Json::Parse(R"([[0, 0], [1, 1, "smooth"], [1.5, 10, "smooth"], [9, 10.5, "smooth"]])"));
    const auto at = [&](double time) { return curve.NumbersAt(time).x; };
    EXPECT_GT(at(1) - at(0.999), 0.001);
    // The slopes just before and just after the key agree.
    EXPECT_NEAR(at(1) - at(0.999), at(1.001) - at(1), 0.0002);
    for (int i = 0; i < 900; ++i) {
        // The keys only rise, so the curve may never fall; the slack is for rounding.
        ASSERT_LE(at(i * 0.01), at(i * 0.01 + 0.01) + 1e-5) << i;
    }
}

TEST(Clip, ABadFileIsRefusedWithThePlaceOfTheFault) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"curves": {"Arm": {"scale": [[1, 1], [0, 2]]}}})", "'Arm': scale: [1]: the keys are not in order"},
        {R"({"curves": {"": {"scale": [[0, 1, "wobbly"]]}}})", "one of linear, step"},
        {R"({"curves": {"": {"scale": [[0, 1], [1, true]]}}})", "numbers are mixed"},
        {R"({"curves": {"": {"scale": [[0]]}}})", "[time, value]"},
        {R"({"curves": {"": {"scale": []}}})", "two to four numbers"},
        {R"({"wrap": "often"})", "wrap: "},
        {R"({"length": -1})", "negative"},
    };
    for (const auto& [json, message] : cases) {
        const Base::Value file = Json::Parse(json);
        EXPECT_THAT([&] { std::ignore = Base::FromValue<Clip>(file, Base::FieldContext::Mode::Strict); },
                    testing::ThrowsMessage<Base::Error>(testing::HasSubstr(message)));
    }
}

} // namespace
} // namespace Engine

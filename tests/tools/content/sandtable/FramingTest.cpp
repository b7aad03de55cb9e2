#include "base/Error.h"
#include "tools/content/sandtable/RimFraming.h"

#include <gmock/gmock.h>

namespace Content::SandTable {
namespace {

/// A flag standing on flat ground, that a view must show.
Sight FlagAt(const std::string& name, glm::vec2 at) {
    const Signs::Drawing drawing = Signs::DrawFlag(Unit{.name = name, .side = "blue"});
    const Box box{.spot = {at.x, 0, at.y}, .topLeft = drawing.topLeft, .bottomRight = drawing.topLeft + drawing.size};
    return {"the flag " + name, {{box}}};
}

Sights Showing(std::vector<Sight> named) {
    Sights sights;
    sights.named = std::move(named);
    return sights;
}

// A flag just north of what the view takes in, under the top bar, comes into sight by a small move; one that no view
// near enough can hold together with another is refused by name.
TEST(FramingTest, AViewMovesToShowWhatItsBeatNamesOrIsRefusedNamingIt) {
    constexpr View kView{13, -8.5f, 200};
    const Sights north = Showing({FlagAt("湘军", {19, 38})});
    ASSERT_FALSE(Frames(kView, 0, RimFraming::Whole, north) || Frames(kView, 0, RimFraming::Hidden, north))
        << "the flag is in sight already";
    const RimFraming rim = FrameRim(kView, 0, north);
    const View moved = KeepRimLettering(kView, 0, rim, north);
    EXPECT_TRUE(Frames(moved, 0, rim, north));
    EXPECT_LT(glm::distance(glm::vec2(moved), glm::vec2(kView)), 0.2f * kView.z);

    const Sights apart = Showing({FlagAt("湘军", {-50, 30}), FlagAt("中央军", {60, -30}), FlagAt("桂军", {0, 0})});
    EXPECT_THAT([&] { std::ignore = KeepRimLettering({0, 0, 60}, 0, RimFraming::Hidden, apart); },
                testing::ThrowsMessage<Base::Error>(testing::AllOf(testing::HasSubstr("the flag 湘军"),
                                                                   testing::HasSubstr("the flag 中央军"),
                                                                   testing::Not(testing::HasSubstr("the flag 桂军")))));
}

} // namespace
} // namespace Content::SandTable

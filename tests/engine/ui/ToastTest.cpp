/*
 * Checks that a new toast replaces the last, lies over a panel without catching the pointer, and
 * runs out although game time stands still.
 */
#include "engine/ui/Toast.h"

#include "engine/scene/Time.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/support/UITest.h"

namespace Engine {
namespace {

using ToastTest = Testing::UITest;

TEST_F(ToastTest, OneAtATimeShowsOverPanelsTakesNoInputAndGoesInRealTime) {
    SceneObject& panel = Show(R"({"components": {"Image": {"color": "#FF0000"}}})");
    Time::SetScale(0);
    Toast::Show("第一条");
    StepSeconds(3);
    // Its time starts here: it is still up after 3 seconds and gone after 4.
    Toast::Show("再按一次退出程序");
    StepSeconds(3);

    const auto texts = Scenes::FindComponents<UI::Text>();
    ASSERT_EQ(texts.size(), 1);
    EXPECT_EQ(texts[0]->LineStarts().size(), 1);
    const Rect box = texts[0]->Rectangle().ScreenRect();
    EXPECT_LT(Screenshot().At(int(box.x) + 4, int(box.y) + 4).r, 64);
    EXPECT_EQ(UI::EventSystem::HitTest(box.Center()), &panel);

    StepSeconds(1);
    EXPECT_EQ(Scenes::FindComponent<UI::Text>(), nullptr);
}

} // namespace
} // namespace Engine

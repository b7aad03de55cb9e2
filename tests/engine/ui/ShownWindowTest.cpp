/*
 * Sends real clicks through an X server to buttons in a shown window, before and after a resize.
 * Another program moves the pointer, so the test steps frames until the effect arrives instead of
 * counting on a certain frame.
 */
#include "base/Format.h"
#include "engine/os/Window.h"
#include "engine/ui/Button.h"
#include "engine/ui/Types.h"
#include "tests/engine/support/EngineTest.h"
#include "tests/support/XServer.h"

#include <cstdlib>
#include <optional>

namespace Testing {
namespace {

using namespace Engine;

/// A window on an X server of the test's own.
class ShownWindowTest : public EngineTest {
protected:
    // The window connects when it is installed, so the server must be running and both variables
    // set by then.
    void SetUp() override {
        m_Server.emplace();
        setenv("DISPLAY", m_Server->Display().c_str(), 1);
        setenv("SDL_VIDEODRIVER", "x11", 1);
        runtime->Install<Window>(WindowSettings{.mode = WindowMode::Shown, .title = "Shown", .size = {800, 600}});
    }

    // Members of this class are destroyed before those of its base, which would stop the server
    // under an open window. Resetting the runtime first closes the window while the server still
    // answers.
    ~ShownWindowTest() override {
        runtime.reset();
        m_Server.reset();
    }

    /// Has another program work the server's pointer or resize the window, which is "%1" to it.
    static void Xdotool(const std::string& commands) {
        ASSERT_EQ(std::system(("xdotool search --sync --onlyvisible --name Shown " + commands).c_str()), 0);
    }

private:
    std::optional<XServer> m_Server;
};

TEST_F(ShownWindowTest, ARealClickReachesTheButtonUnderItAlsoAfterAResize) {
    RegisterUITypes();
    SceneObject* canvas = Spawn(R"({"components": {"Canvas": {}, "EventSystem": {}}})");
    std::vector<std::string> clicked;
    for (const auto& [name, x, y] : {std::tuple("top left", 0, 1), {"bottom left", 0, 0}, {"bottom right", 1, 0}}) {
        SceneObject& button = *Spawn(Base::Format(R"({{"components": {{
            "RectTransform": {{"anchorMin": [{0}, {1}], "anchorMax": [{0}, {1}], "pivot": [{0}, {1}], "size": 100}},
            "Image": {{}}, "Button": {{}}}}}})",
                                                  x, y),
                                     canvas);
        button.Require<UI::Button>()->Clicked.Add(&button, [&clicked, corner = name] { clicked.emplace_back(corner); });
    }
    Step(1, Drawing::On);

    // X counts y from the top and the engine from the bottom; without the flip, "bottom left"
    // would be heard.
    Xdotool("mousemove --window %1 50 50 click 1");
    ASSERT_TRUE(StepUntil([&] { return !clicked.empty(); }));

    Xdotool("windowsize %1 1000 700");
    ASSERT_TRUE(StepUntil([] { return Screen::Size() == Vec2(1000, 700); }));
    Step(1, Drawing::On);
    // In a window of 1000 x 700 the bottom right button covers x 900 to 1000 and the lowest 100
    // rows. This point lies outside the old 800 x 600, so layout and pointer must both have
    // followed the resize.
    Xdotool("mousemove --window %1 950 650 click 1");
    ASSERT_TRUE(StepUntil([&] { return clicked.size() > 1; }));

    EXPECT_THAT(clicked, testing::ElementsAre("top left", "bottom right"));
}

} // namespace
} // namespace Testing

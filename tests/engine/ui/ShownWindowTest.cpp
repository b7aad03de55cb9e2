#include "base/File.h"
#include "base/Format.h"
#include "base/Text.h"
#include "engine/os/Window.h"
#include "engine/ui/Button.h"
#include "engine/ui/Types.h"
#include "tests/engine/support/EngineTest.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

namespace Testing {
namespace {

using namespace Engine;

/// A window on an X server of the test's own, which outlives the run and dies with the process.
class ShownWindowTest : public EngineTest {
protected:
    void SetUp() override {
        // The server picks a free display, and prints its number once it listens.
        const std::string numberFile = folder.Write("display", "");
        m_Server = fork();
        ASSERT_GE(m_Server, 0);
        if (m_Server == 0) {
            prctl(PR_SET_PDEATHSIG, SIGTERM);
            dup2(open(numberFile.c_str(), O_WRONLY), STDOUT_FILENO);
            execlp("Xvfb", "Xvfb", "-displayfd", "1", "-screen", "0", "1280x1024x24", "-noreset", nullptr);
            _exit(EXIT_FAILURE);
        }
        ASSERT_TRUE(StepUntil([&] { return Base::File::ReadText(numberFile).ends_with('\n'); })) << "no Xvfb";

        setenv("DISPLAY", Base::Format(":{0}", Base::Text::Trim(Base::File::ReadText(numberFile))).c_str(), 1);
        setenv("SDL_VIDEODRIVER", "x11", 1);
        runtime->Install<Window>(WindowSettings{.mode = WindowMode::Shown, .title = "Shown", .size = {800, 600}});
    }

    ~ShownWindowTest() override {
        runtime.reset();
        if (m_Server > 0) {
            kill(m_Server, SIGTERM);
            waitpid(m_Server, nullptr, 0);
        }
    }

    /// Has another program work the server's pointer or resize the window, which is "%1" to it.
    static void Xdotool(const std::string& commands) {
        ASSERT_EQ(std::system(("xdotool search --sync --onlyvisible --name Shown " + commands).c_str()), 0);
    }

private:
    pid_t m_Server = 0;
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

    Xdotool("mousemove --window %1 50 50 click 1");
    ASSERT_TRUE(StepUntil([&] { return !clicked.empty(); }));

    Xdotool("windowsize %1 1000 700");
    ASSERT_TRUE(StepUntil([] { return Screen::Size() == Vec2(1000, 700); }));
    Step(1, Drawing::On);
    Xdotool("mousemove --window %1 950 650 click 1");
    ASSERT_TRUE(StepUntil([&] { return clicked.size() > 1; }));

    EXPECT_THAT(clicked, testing::ElementsAre("top left", "bottom right"));
}

} // namespace
} // namespace Testing

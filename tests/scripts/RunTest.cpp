#include "base/File.h"
#include "base/Format.h"
#include "tests/support/Folders.h"

#include <gmock/gmock.h>
#include <sys/wait.h>

#include <cstdlib>

namespace {

struct Outcome {
    int status;
    std::string output;
};

/// Runs a command with no display in the environment, and so none that SDL could find.
Outcome RunWithNoDisplay(const Testing::TempFolder& folder, const std::string& command) {
    const std::string line = Base::Format("env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER {0} >'{1}' 2>&1",
                                          command, folder / "output");
    const int status = std::system(line.c_str());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, Base::File::ReadText(folder / "output")};
}

// With no display, scripts/run refuses in the very words of the app, and before it installs or builds anything: it
// prints that one line and nothing of a build.
TEST(RunScript, WithNoDisplayRefusesInTheAppsWordsBeforeItBuilds) {
    const Testing::TempFolder folder;
    const Outcome app = RunWithNoDisplay(folder, "LANTERNVALE_CHECK_FLAGS=1 '" +
                                                     (Testing::BuildFolder() / "bin/lanternvale").string() + "'");
    ASSERT_EQ(app.status, 1);
    ASSERT_THAT(app.output, testing::HasSubstr("There is no display"));

    const std::string script = (Testing::SourceFolder() / "scripts/run").string();
    // What follows --config names a file, even one that looks like --help, which alone would need no display.
    for (const char* flags : {"", "--size 800x600 --scene Release", "--config --help"}) {
        const Outcome outcome = RunWithNoDisplay(folder, script + " " + flags);
        EXPECT_EQ(outcome.status, 1) << flags;
        EXPECT_EQ(outcome.output, app.output) << flags;
    }
}

} // namespace

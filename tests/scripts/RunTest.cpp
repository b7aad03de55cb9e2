#include "base/File.h"
#include "base/Format.h"
#include "tests/support/Folders.h"

#include <gmock/gmock.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>

namespace {

namespace fs = std::filesystem;

using testing::EndsWith;
using testing::HasSubstr;

struct Outcome {
    int status;
    std::string output;
};

/// Runs a command in the folder, with the display variables given and none other that SDL could find.
Outcome RunWithDisplay(const Testing::TempFolder& folder, std::string_view display, const std::string& command) {
    const std::string line =
        Base::Format("cd '{0}' && env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER {1} {2} >output 2>&1",
                     folder.Path().string(), display, command);
    const int status = std::system(line.c_str());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, Base::File::ReadText(folder / "output")};
}

/// Runs a command with no display in the environment, and so none that SDL could find.
Outcome RunWithNoDisplay(const Testing::TempFolder& folder, const std::string& command) {
    return RunWithDisplay(folder, "", command);
}

/// scripts/run of the given source tree, on this test's own preset, with the flags given.
std::string Script(const fs::path& sources, std::string_view flags) {
    return Base::Format("LANTERNVALE_PRESET='{0}' '{1}' {2}", Testing::BuildFolder().filename().string(),
                        (sources / "scripts/run").string(), flags);
}

/// The app that this test was built with, and the flags given.
std::string App(std::string_view flags) {
    return Base::Format("'{0}' {1}", (Testing::BuildFolder() / "bin/lanternvale").string(), flags);
}

/// A display that no server is on.
constexpr std::string_view kStoppedDisplay = ":35999";

// With no display, scripts/run refuses in the very words of the app, and before it installs or builds anything: it
// prints that one line and nothing of a build.
TEST(RunScript, WithNoDisplayRefusesInTheAppsWordsBeforeItBuilds) {
    const Testing::TempFolder folder;
    const Outcome app = RunWithNoDisplay(folder, "LANTERNVALE_CHECK_FLAGS=1 " + App(""));
    ASSERT_EQ(app.status, 1);
    ASSERT_THAT(app.output, HasSubstr("There is no display"));

    const std::string script = (Testing::SourceFolder() / "scripts/run").string();
    // What follows --config names a file, even one that looks like --help, which alone would need no display.
    for (const char* flags : {"", "--size 800x600 --scene Release", "--config --help"}) {
        const Outcome outcome = RunWithNoDisplay(folder, script + " " + flags);
        EXPECT_EQ(outcome.status, 1) << flags;
        EXPECT_EQ(outcome.output, app.output) << flags;
    }
}

// In a clone where nothing is built yet, a mistake among the flags gets the app's own line, or --help the app's answer,
// once the small program that checks the flags is built, and before the app is.
TEST(RunScript, AMistakeAmongTheFlagsIsToldInTheAppsWordsBeforeTheAppIsBuilt) {
    const Testing::TempFolder folder;
    const fs::path clone = folder.Path() / "clone";
    fs::create_directory(clone);
    for (const fs::directory_entry& entry : fs::directory_iterator(Testing::SourceFolder())) {
        if (entry.path().filename() != "build" && entry.path().filename() != ".git") {
            fs::copy(entry.path(), clone / entry.path().filename(),
                     fs::copy_options::recursive | fs::copy_options::copy_symlinks);
        }
    }
    const std::string display = "DISPLAY=" + std::string(kStoppedDisplay);
    for (const char* flags : {"--szie 800x600", "--size 800", "--resources foo", "--config missing.json", "--help"}) {
        const Outcome app = RunWithDisplay(folder, display, App(flags));
        const Outcome outcome = RunWithDisplay(folder, display, Script(clone, flags));
        EXPECT_EQ(outcome.status, app.status) << flags;
        EXPECT_THAT(outcome.output, EndsWith(app.output)) << flags;
    }
    EXPECT_FALSE(fs::exists(clone / "build" / Testing::BuildFolder().filename() / "bin/lanternvale"));
}

// DISPLAY may be left over from another desktop, or name a server that has stopped.
TEST(RunScript, NamesTheDisplayThatCouldNotBeOpened) {
    ASSERT_FALSE(fs::exists("/tmp/.X11-unix/X" + std::string(kStoppedDisplay.substr(1)))) << "a server is there";
    const Testing::TempFolder folder;
    const Outcome outcome =
        RunWithDisplay(folder, "DISPLAY=" + std::string(kStoppedDisplay), Script(Testing::SourceFolder(), ""));
    EXPECT_EQ(outcome.status, 1);
    EXPECT_THAT(outcome.output, EndsWith("lanternvale: The display that DISPLAY names, ':35999', could not be opened. "
                                         "Start the program from a desktop session, or set DISPLAY or WAYLAND_DISPLAY "
                                         "to one that is running.\n"));
}

} // namespace

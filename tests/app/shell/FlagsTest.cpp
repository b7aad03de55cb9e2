/*
 * Runs the built programs as separate processes in a temporary folder and judges them by exit
 * status and printed output alone. The environment is emptied for each run, so a display exists
 * only where a test starts an X server and passes its address on. Refusals must take one line and
 * status 1. The tests cover bad flags, bad configurations, the size limit on files and pipes, and
 * the agreement between the app and the smaller flags program.
 */
#include "base/File.h"
#include "base/Format.h"
#include "base/Text.h"
#include "tests/support/Folders.h"
#include "tests/support/XServer.h"

#include <gmock/gmock.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <cstdlib>

namespace GM {
namespace {

using testing::HasSubstr;

// How a run ended: the exit status, or -1 if the shell did not exit normally, and what the program
// wrote to standard output and standard error together.
struct Outcome {
    int status;
    std::string output;
};

/// The sanitizers' settings of this test, such as the leaks that system libraries are known to keep, for a program
/// that it runs in an environment of its own.
std::string SanitizerSettings() {
    std::string settings;
    for (const char* name : {"ASAN_OPTIONS", "LSAN_OPTIONS", "UBSAN_OPTIONS", "TSAN_OPTIONS"}) {
        if (const char* value = std::getenv(name); value != nullptr) {
            // The trailing space lets the settings stand one after another, and before the
            // caller's variables, in the command line. Variables that are not set add nothing.
            settings += Base::Format("{0}='{1}' ", name, value);
        }
    }
    return settings;
}

/// Runs one of the programs that were built in the folder, with no display and no desktop session, and with the
/// variables given. `before` is shell text in front of the program, such as "cat file |" to hand it a pipe.
Outcome RunBuilt(std::string_view program, const Testing::TempFolder& folder, std::string_view flags,
                 std::string_view variables = "", std::string_view before = "") {
    // The cd makes relative names in the flags, such as broken.json, mean files in the folder. The
    // parentheses matter when the text in front ends in "&": without them the shell would put the
    // cd into the background too, and the program would start in the wrong folder. The program
    // comes last, so the status is its own and not that of a "cat" that feeds it.
    const std::string command = Base::Format(
        "cd '{0}' && ({4} env -i HOME='{0}' {5}{3} '{1}' {2} >output 2>&1)", folder.Path().string(),
        (Testing::BuildFolder() / "bin" / program).string(), flags, variables, before, SanitizerSettings());
    const int status = std::system(command.c_str());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, Base::File::ReadText(folder / "output")};
}

/// Runs the real app.
Outcome RunProgram(const Testing::TempFolder& folder, std::string_view flags, std::string_view variables = "",
                   std::string_view before = "") {
    return RunBuilt("lanternvale", folder, flags, variables, before);
}

TEST(FlagsTest, WhatCannotWorkGivesOneClearLineAndAFailingStatus) {
    const Testing::TempFolder folder;
    folder.Write("broken.json", "{\n  \"ProgramName\": }");
    folder.Write("list.json", "[]");
    const std::string config =
        Base::File::ReadText(Testing::SourceFolder() / "content/Assets/GameMain/Configs/CustomInfo.txt");
    // Writes a copy of the shipped configuration with one piece of text changed. The assertion
    // catches a shipped file that no longer holds that text, since the copy would then equal the
    // original and its case would test nothing.
    const auto variant = [&](const char* name, std::string_view from, std::string_view to) {
        ASSERT_NE(config.find(from), std::string::npos) << from;
        folder.Write(name, Base::Text::Replace(config, from, to));
    };
    variant("unknown.json", "{", R"({"ProgramVersion": 3, "Variant": null,)");
    variant("nokey.json", R"("ProgramKey")", R"("OldProgramKey")");
    variant("bool.json", R"("http://127.0.0.1:8620/",)", "true,");
    variant("groups.json", R"(["Drum"]])", R"("Drum"])");
    variant("release.json", R"("ResGroup")", R"("OldResGroup")");
    folder.Write("empty.json", "{}");
    // With its two braces this is 1048578 bytes, 2 over the limit.
    folder.Write("huge.json", "{" + std::string(std::size_t{1} << 20, ' ') + "}");
    // Each pair is the flags and a text that the one line must hold. Where that text is "display",
    // the flags and the configuration were accepted and only the missing display stopped the app.
    // So unknown members do no harm, and release.json, refused for its lack of ResGroup in the
    // default scene, passes with the Release scene. The data folder cannot be made because
    // list.json is a file.
    const std::pair<const char*, const char*> cases[] = {
        {"--bogus", "--bogus"},
        {"--size 1280", "--size: '1280'"},
        {"--size 0x720", "--size: '0x720'"},
        {"--resources cloud", "cloud not in"},
        {"--scene Nowhere", "'Nowhere'"},
        {"--config missing.json", "missing.json"},
        {"--config broken.json", "line 2"},
        {"--config list.json", "expected a JSON object"},
        {"--config empty.json", "empty.json: ProgramName is missing: it should be a text"},
        {"--config nokey.json", "ProgramKey is missing: it should be a text"},
        {"--config bool.json", "ProgramPrePath: expected a text but got"},
        {"--config groups.json", "ResGroup: [2]: expected a list but got"},
        {"--config huge.json", "'huge.json' is over 1 MiB, the most that a configuration may be"},
        {"--config release.json", "ResGroup is missing: it should be a list of lists of texts"},
        {"--config unknown.json", "display"},
        {"--scene Release --config release.json", "display"},
        {"--data-dir list.json/data", "list.json/data' cannot be written"},
        {"", "display"},
    };
    for (const auto& [flags, text] : cases) {
        const Outcome outcome = RunProgram(folder, flags);
        EXPECT_EQ(outcome.status, 1) << flags;
        EXPECT_THAT(outcome.output, HasSubstr(text));
        // One line end means one line, which also rules out a stack trace or a second message
        // after the first.
        EXPECT_EQ(std::ranges::count(outcome.output, '\n'), 1) << outcome.output;
    }
}

TEST(FlagsTest, AreCheckedWithTheDisplayBeforeAnythingStarts) {
    const Testing::TempFolder folder;
    const std::string flags = "--size 800x600 --resources package";
    // With this variable the app checks its flags and the display and then exits. The same flags
    // fail here and succeed silently below, so the display alone makes the difference.
    const Outcome alone = RunProgram(folder, flags, "LANTERNVALE_CHECK_FLAGS=1");
    EXPECT_EQ(alone.status, 1);
    EXPECT_THAT(alone.output, HasSubstr("There is no display to open a window on"));
    EXPECT_EQ(std::ranges::count(alone.output, '\n'), 1) << alone.output;

    const Testing::XServer server;
    const std::string variables = "LANTERNVALE_CHECK_FLAGS=1 DISPLAY=" + server.Display();
    const Outcome good = RunProgram(folder, flags, variables);
    EXPECT_EQ(good.status, 0);
    EXPECT_EQ(good.output, "");
    const Outcome bad = RunProgram(folder, "--bogus", variables);
    EXPECT_EQ(bad.status, 1);
    EXPECT_THAT(bad.output, HasSubstr("--bogus"));
    // HOME is the test's folder, so a started app would have left its data here.
    EXPECT_FALSE(Base::File::FolderExists(folder / ".local/share/lanternvale")) << "the app went on to start";
}

TEST(FlagsTest, AConfigurationMayComeThroughAPipeOrAFifoUpToTheSameLimit) {
    const Testing::TempFolder folder;
    const std::string config =
        Base::File::ReadText(Testing::SourceFolder() / "content/Assets/GameMain/Configs/CustomInfo.txt");
    // The limit itself is still accepted: whole.json is padded with spaces to exactly 1048576
    // bytes and over.json to one more. The shipped configuration must be smaller than that, or the
    // unsigned subtraction would wrap round.
    const std::size_t limit = std::size_t{1} << 20;
    folder.Write("whole.json", config + std::string(limit - config.size(), ' '));
    folder.Write("over.json", config + std::string(limit + 1 - config.size(), ' '));
    ASSERT_EQ(mkfifo((folder / "fifo").c_str(), 0600), 0);
    const Testing::XServer server;
    // A null refusal means that the configuration is accepted. A writer to the fifo runs in the
    // background because opening a fifo blocks until the other end is opened too; in the
    // foreground it would wait for an app not yet started. The output of "yes" never ends, so that
    // case finishes only if the reader stops at the limit and does not wait for the end of the
    // input.
    const struct {
        const char* before;
        const char* flags;
        const char* refusal;
    } cases[] = {
        {"cat whole.json |", "--config /dev/stdin", nullptr},
        {"cat whole.json >fifo &", "--config fifo", nullptr},
        {"cat over.json |", "--config /dev/stdin", "'/dev/stdin' is over 1 MiB"},
        {"cat over.json >fifo &", "--config fifo", "'fifo' is over 1 MiB"},
        {"yes |", "--config /dev/stdin", "'/dev/stdin' is over 1 MiB"},
    };
    for (const auto& [before, flags, refusal] : cases) {
        SCOPED_TRACE(before);
        const Outcome outcome =
            RunProgram(folder, flags, "LANTERNVALE_CHECK_FLAGS=1 DISPLAY=" + server.Display(), before);
        EXPECT_EQ(outcome.status, refusal != nullptr ? 1 : 0);
        if (refusal != nullptr) {
            EXPECT_THAT(outcome.output, HasSubstr(refusal));
        } else {
            EXPECT_EQ(outcome.output, "");
        }
    }
}

// lanternvale-flags, which scripts/run asks before it builds the app, answers every flag as the app does, and takes
// what the app takes before it looks at the configuration's members and the display.
TEST(FlagsTest, TheFlagsProgramAnswersAsTheAppDoes) {
    const Testing::TempFolder folder;
    folder.Write("list.json", "[]");
    folder.Write("huge.json", std::string((std::size_t{1} << 20) + 1, ' '));
    // Neither program gets a display here, so the answers compared are those given before one is
    // needed. They must match to the letter, in status and in output.
    for (const char* flags : {"--szie 800x600", "--size 800", "--size 800x600x2", "--resources foo", "--config",
                              "--config missing.json", "--config huge.json", "--help", "--version"}) {
        const Outcome app = RunProgram(folder, flags);
        const Outcome program = RunBuilt("lanternvale-flags", folder, flags);
        EXPECT_EQ(program.status, app.status) << flags;
        EXPECT_EQ(program.output, app.output) << flags;
    }
    // The app cannot be the measure for these: with no flags it fails for want of a display, and
    // it refuses list.json for not being an object. The flags program leaves both checks out and
    // must accept them in silence.
    for (const char* flags : {"", "--size 800x600 --resources package --scene Release", "--config list.json"}) {
        const Outcome program = RunBuilt("lanternvale-flags", folder, flags);
        EXPECT_EQ(program.status, 0) << flags;
        EXPECT_EQ(program.output, "") << flags;
    }
}

TEST(FlagsTest, HelpAndVersionNeedNoDisplay) {
    const Testing::TempFolder folder;
    for (const auto& [flags, text] :
         {std::pair("--help", "--data-dir DIR"), std::pair("--version", "Lanternvale 1.")}) {
        // Both must succeed although the emptied environment names no display.
        const Outcome outcome = RunProgram(folder, flags);
        EXPECT_EQ(outcome.status, 0);
        EXPECT_THAT(outcome.output, HasSubstr(text));
    }
}

} // namespace
} // namespace GM

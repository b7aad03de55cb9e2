#include "base/File.h"
#include "base/Format.h"
#include "tests/support/Folders.h"

#include <gmock/gmock.h>
#include <sys/wait.h>

namespace GM {
namespace {

using testing::HasSubstr;

struct Outcome {
    int status;
    std::string output;
};

/// Runs the real program in the folder, with no display and no desktop session, and with the variables given.
Outcome RunProgram(const Testing::TempFolder& folder, std::string_view flags, std::string_view variables = "") {
    const std::string command =
        Base::Format("cd '{0}' && env -i HOME='{0}' {3} '{1}' {2} >output 2>&1", folder.Path().string(),
                     (Testing::BuildFolder() / "bin/lanternvale").string(), flags, variables);
    const int status = std::system(command.c_str());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, Base::File::ReadText(folder / "output")};
}

TEST(FlagsTest, WhatCannotWorkGivesOneClearLineAndAFailingStatus) {
    const Testing::TempFolder folder;
    folder.Write("broken.json", "{\n  \"ProgramName\": }");
    folder.Write("list.json", "[]");
    const std::pair<const char*, const char*> cases[] = {
        {"--bogus", "--bogus"},
        {"--size 1280", "--size: '1280'"},
        {"--size 0x720", "--size: '0x720'"},
        {"--resources cloud", "cloud not in"},
        {"--scene Nowhere", "'Nowhere'"},
        {"--config missing.json", "missing.json"},
        {"--config broken.json", "line 2"},
        {"--config list.json", "expected a JSON object"},
        {"--data-dir list.json/data", "list.json/data' cannot be written"},
        {"", "display"},
    };
    for (const auto& [flags, text] : cases) {
        const Outcome outcome = RunProgram(folder, flags);
        EXPECT_EQ(outcome.status, 1) << flags;
        EXPECT_THAT(outcome.output, HasSubstr(text));
        EXPECT_EQ(std::ranges::count(outcome.output, '\n'), 1) << outcome.output;
    }
}

TEST(FlagsTest, AreCheckedBeforeAnythingStarts) {
    const Testing::TempFolder folder;
    const Outcome good = RunProgram(folder, "--size 800x600 --resources package", "LANTERNVALE_CHECK_FLAGS=1");
    EXPECT_EQ(good.status, 0);
    EXPECT_EQ(good.output, "") << "it would have looked for a display";
    const Outcome bad = RunProgram(folder, "--bogus", "LANTERNVALE_CHECK_FLAGS=1");
    EXPECT_EQ(bad.status, 1);
    EXPECT_THAT(bad.output, HasSubstr("--bogus"));
}

TEST(FlagsTest, HelpAndVersionNeedNoDisplay) {
    const Testing::TempFolder folder;
    for (const auto& [flags, text] :
         {std::pair("--help", "--data-dir DIR"), std::pair("--version", "Lanternvale 1.")}) {
        const Outcome outcome = RunProgram(folder, flags);
        EXPECT_EQ(outcome.status, 0);
        EXPECT_THAT(outcome.output, HasSubstr(text));
    }
}

} // namespace
} // namespace GM

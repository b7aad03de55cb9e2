#include "base/Format.h"
#include "tests/support/Folders.h"
#include "tests/support/XServer.h"

#include <gmock/gmock.h>

#include <array>
#include <csignal>
#include <cstdio>
#include <optional>
#include <string>

namespace GM {
namespace {

/// The next line that the program wrote, without its end; none at the end.
std::optional<std::string> ReadLine(FILE* output) {
    std::array<char, 4096> line{};
    if (std::fgets(line.data(), line.size(), output) == nullptr) {
        return std::nullopt;
    }
    const std::string text = line.data();
    return text.ends_with('\n') ? text.substr(0, text.size() - 1) : text;
}

TEST(SoundlessStartTest, TheAppsOwnLineIsTheFirstThatItWrites) {
    const Testing::TempFolder folder;
    const Testing::XServer display;
    // ALSA with an empty configuration knows no card, whatever this machine has. Nor is there a sound server: the
    // session's variables are all left out.
    folder.Write("alsa.conf", "");
    const std::string command =
        Base::Format("cd '{0}' && echo $$ && exec timeout 120 env -i HOME='{0}' DISPLAY='{1}' "
                     "ALSA_CONFIG_PATH='{0}/alsa.conf' '{2}' --data-dir data 2>&1",
                     folder.Path().string(), display.Display(), (Testing::BuildFolder() / "bin/lanternvale").string());
    FILE* output = popen(command.c_str(), "r");
    ASSERT_NE(output, nullptr);
    const pid_t program = std::stoi(ReadLine(output).value_or("0"));
    ASSERT_GT(program, 0);

    EXPECT_EQ(ReadLine(output), "warning: There is no sound card; running without sound");
    kill(program, SIGTERM);
    while (ReadLine(output)) {
    }
    pclose(output);
}

} // namespace
} // namespace GM

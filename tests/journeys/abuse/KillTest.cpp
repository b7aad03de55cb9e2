#include "base/File.h"
#include "tests/journeys/abuse/Setting.h"
#include "tests/journeys/player/Journey.h"
#include "tests/journeys/player/Sight.h"

#include <gmock/gmock.h>
#include <spawn.h>
#include <sys/wait.h>

#include <csignal>
#include <random>
#include <thread>

namespace Testing {
namespace {

/// Logged once the workshop has all of its files, whether it fetched some or found them stored.
constexpr std::string_view kDrumIsWhole = "当前EditDrum的资源组名单列表已全部更新完成";

/// Starts the app in a process of its own, and kills it once the update has been under way for that long.
/// True when the update had not ended by then. The update runs from the size question to the end of the drum's group,
/// which is fetched once the workshop opens, so a kill may land in either group or between them.
bool KillDuringUpdate(const TempFolder& folder, std::chrono::milliseconds delay) {
    // The first picture tells that the update has begun; it is quicker to notice than a line in the log.
    const std::string begun = folder / "begun.png";
    const std::string ended = folder / "ended.png";
    std::vector<std::string> arguments = {
        "env",
        "TMPDIR=" + folder.Path().string(),
        BuildFolder() / "bin/lanternvale-drive",
        "--size",
        "640x360",
        "--data-dir",
        folder / "data",
        folder.Write("update.drive", "include steps/home.drive\nclick-web #tonggu\nwait-text 基础资源包大小约\nshot " +
                                         begun + "\ninclude steps/allow-download.drive\nwait-log " +
                                         std::string(kDrumIsWhole) + "\nshot " + ended + "\nstep 100000\n")};
    std::vector<char*> argv;
    std::ranges::transform(arguments, std::back_inserter(argv), [](std::string& each) { return each.data(); });
    argv.push_back(nullptr);

    pid_t child = 0;
    if (posix_spawnp(&child, "env", nullptr, nullptr, argv.data(), environ) != 0) {
        throw Base::Error("cannot start lanternvale-drive");
    }
    while (!Base::File::Exists(begun)) {
        if (waitpid(child, nullptr, WNOHANG) != 0) {
            throw Base::Error("the app ended before its update began");
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    std::this_thread::sleep_for(delay);
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    return !Base::File::Exists(ended);
}

TEST(Abuse, AfterAKillInMidUpdateTheNextStartEndsWithEveryFileWhole) {
    Engine::Log::SetPrintLevel(Engine::Log::Level::Error);
    std::mt19937 random(Setting("LANTERNVALE_ABUSE_SEED", 1));
    int longestDelay = 600; // Milliseconds; it shrinks to what an update takes on this machine.
    for (int kills = Setting("LANTERNVALE_ABUSE_KILLS", 3); kills > 0;) {
        const TempFolder folder;
        const int delay = static_cast<int>(random() % longestDelay);
        SCOPED_TRACE("killed after " + std::to_string(delay) + " ms");
        if (!KillDuringUpdate(folder, std::chrono::milliseconds(delay))) {
            longestDelay = std::max(delay, 1);
            continue;
        }
        --kills;

        AppUnderTest app({"--data-dir", folder / "data"});
        app.Launch();
        Journey("restart", "include steps/home.drive\nclick-web #tonggu").Play(app);
        app.visitor.WaitUntil("the size question or the preload", [&] {
            return Sight::ShowsText("需要下载大约") || Sight::FindVisible("DrumStartPanel") != nullptr;
        });
        if (Sight::ShowsText("需要下载大约")) {
            Journey::Load("steps/allow-download.drive").Play(app);
        }
        // A kill between the drum's last file and the picture leaves nothing to fetch, and so no line of an update.
        app.visitor.WaitLog(kDrumIsWhole);
        app.Quit();

        // The package holds the same resources, as they should be once stored.
        int compared = 0;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder / "data")) {
            const std::string name = entry.path().filename();
            if (name.ends_with(".dat") && !name.starts_with("ZellFramework")) {
                const std::string original = app.options.buildFolder + "/packed/Streaming/Package/" + name;
                EXPECT_TRUE(Base::File::ReadAll(entry.path()) == Base::File::ReadAll(original)) << name;
                ++compared;
            }
        }
        EXPECT_GT(compared, 5);
    }
}

} // namespace
} // namespace Testing

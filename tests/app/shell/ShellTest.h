#pragma once

#include "base/Text.h"
#include "tests/journeys/player/Journey.h"

#include <gmock/gmock.h>

namespace GM {

/// The real app, to be launched by the test once it has arranged the service.
class ShellTest : public testing::Test {
protected:
    void TearDown() override { app.Quit(); }

    /// Launches the app unless it runs, and plays journey commands.
    void Play(const std::string& commands) {
        if (!Engine::Runtime::Exists()) {
            app.Launch();
        }
        Testing::Journey(Testing::SourceFolder() / "tests/journeys/inline", commands).Play(app);
    }

    /// Until the resources have been checked, with nothing downloaded yet.
    void ReachSizeQuestion() { Play("click-web #tonggu\nwait-text 更新资源文件"); }

    /// The paths of the stored files that have been asked for since the last call.
    std::vector<std::string> TakeFetchedFiles() {
        std::vector<std::string> paths;
        for (const Service::LoggedRequest& request : app.server.TakeRequests()) {
            if (request.path.ends_with(".dat")) {
                paths.push_back(request.path);
            }
        }
        return paths;
    }

    /// Whether the service was asked for the address that a log line names between `before` and the next "'". The
    /// service sees a path with its brackets decoded; `asked` is what TakeFetchedFiles gave.
    static bool NamesAnAskedAddress(const std::string& line, std::string_view before,
                                    const std::vector<std::string>& asked) {
        const std::size_t start = line.find(before) + before.size();
        const std::string address = Base::Text::Replace(
            Base::Text::Replace(line.substr(start, line.find('\'', start) - start), "%5B", "["), "%5D", "]");
        return std::ranges::any_of(asked, [&](const std::string& path) { return address.ends_with(path); });
    }

    Testing::AppUnderTest app;
};

} // namespace GM

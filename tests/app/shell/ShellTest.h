#pragma once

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

    Testing::AppUnderTest app;
};

} // namespace GM

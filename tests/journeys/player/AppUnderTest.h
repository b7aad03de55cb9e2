#pragma once

#include "app/App.h"
#include "tests/journeys/player/Visitor.h"
#include "tests/support/Folders.h"
#include "tools/service/Server.h"

namespace Testing {

/// The real app in this process, offscreen, with a fresh data folder, a service of its own and a visitor.
///
///     AppUnderTest app({"--resources", "package"});
///     app.Launch();
///     app.visitor.ClickWeb("#tonggu");
///     app.Quit();
class AppUnderTest {
public:
    enum class Releases { Packed, None };

    /// What the service takes for publishing, and only the release tool is given. Installed apps never hold it.
    static constexpr std::string_view kPublisherKey = "publisher-key-of-the-tests";

    /// Nothing starts yet, so that the options and the service may be changed first.
    explicit AppUnderTest(const std::vector<std::string>& flags = {}, Releases published = Releases::Packed);

    /// Starts the app, quitting it first if it runs. The data folder is kept. The release tool is also given the
    /// publisher's key, as `scripts/run` gives it, unless its configuration has a `PublisherKey` of its own.
    void Launch();
    /// Launches, then waits for the home page.
    void LaunchToHomePage();
    /// Reads the data tables "Entity" and "Drum", which entities look up when they are shown, and waits until both are
    /// read. The app must be running.
    void LoadEntityTables();
    /// Quits and frees the app. Throws if that logs an error which was not allowed.
    void Quit();

    /// Holds "data", "gallery" and the service's own files, unless flags put the first two elsewhere.
    TempFolder folder;
    LogRecorder log;
    GM::AppOptions options;
    Service::Server server;
    Visitor visitor;

private:
    std::unique_ptr<GM::App> m_App;
};

} // namespace Testing

/*
 * Surrounds the app with a temporary folder, a local service and a visitor, which exist before it
 * and outlast each of its runs. The constructor derives the service's options from the app's, then
 * passes the app's configuration through the service. Launch makes an app from those options, the
 * visitor steps it, and Quit destroys it and checks the log.
 */
#include "tests/journeys/player/AppUnderTest.h"

#include "app/shell/services/GMUtility.h"
#include "app/shell/services/tables/DataTableExtension.h"

#include <nlohmann/json.hpp>

namespace Testing {
namespace {

GM::AppOptions MakeOptions(const std::vector<std::string>& flags, const TempFolder& folder) {
    // If Parse gives no options, the defaults are used. The window mode and audio output are set
    // afterwards, so flags cannot change them.
    GM::AppOptions options = GM::AppOptions::Parse(flags).value_or(GM::AppOptions());
    options.windowMode = Engine::WindowMode::OnDemand;
    options.audioOutput = Engine::AudioOutput::Silent;
    if (options.dataFolder.empty()) {
        options.dataFolder = folder / "data";
    }
    if (options.galleryFolder.empty()) {
        options.galleryFolder = folder / "gallery";
    }
    return options;
}

/// The service has the built-in configuration's key, whichever one the app is given, and a publisher's key.
Service::Options MakeServiceOptions(const GM::AppOptions& app, const TempFolder& folder) {
    auto options = Service::Options::ForApp(GM::AppOptions().EffectiveConfigText(), folder / "service");
    options.publisherKey = AppUnderTest::kPublisherKey;
    options.webFolder = app.buildFolder + "/content/Streaming/Web";
    return options;
}

/// The release tool's configuration: the app's, and the publisher's key unless it has one of its own, which stands so
/// that a journey can try the key that it was given.
std::string ForReleases(std::string_view configText) {
    auto config = nlohmann::ordered_json::parse(configText);
    if (!config.contains("PublisherKey")) {
        config["PublisherKey"] = AppUnderTest::kPublisherKey;
    }
    return config.dump(2);
}

} // namespace

// The members are initialised in the order of their declaration, which must stay folder, options,
// server, since each needs the ones before it. The visitor's function looks up m_App at each step,
// so it can be made before any app and follows a relaunch.
AppUnderTest::AppUnderTest(const std::vector<std::string>& flags, Releases published)
    : options(MakeOptions(flags, folder)),
      server(MakeServiceOptions(options, folder)),
      visitor([this](float seconds, Engine::Drawing drawing) { m_App->Step(seconds, drawing); }, log) {
    options.configText = server.Redirect(options.EffectiveConfigText());
    if (published == Releases::Packed) {
        server.Seed(options.buildFolder + "/packed/Latest");
    }
}

void AppUnderTest::Launch() {
    // The log is checked even when no app runs, so an error from before is reported here and not
    // blamed on the new run.
    Quit();
    // A copy, so that the publisher's key never enters `options`, from which the next launch
    // starts again.
    GM::AppOptions launched = options;
    if (launched.scene == "Release") {
        launched.configText = ForReleases(launched.EffectiveConfigText());
    }
    m_App = std::make_unique<GM::App>(launched);
}

void AppUnderTest::LaunchToHomePage() {
    Launch();
    visitor.WaitLog("Pro >> 主界面...");
}

void AppUnderTest::LoadEntityTables() {
    namespace Tables = GM::DataTableExtension;
    for (const char* table : {"Entity", "Drum"}) {
        Tables::LoadDataTable(table, GM::GMUtility::Asset::GetDataTableAsset(table), {});
    }
    // Row 10001 in both tables is taken as the sign that they have been read.
    visitor.WaitUntil("the entity tables", [] {
        return Tables::FindRow<GM::DREntity>(10001) != nullptr && Tables::FindRow<GM::DRDrum>(10001) != nullptr;
    });
}

void AppUnderTest::Quit() {
    // The app goes first, so that errors logged while it shuts down are checked too. If the check
    // throws, the app is already gone.
    m_App.reset();
    visitor.CheckLog();
}

} // namespace Testing

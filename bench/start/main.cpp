// From the launch of a process to the painted home page, against a bare web view's first paint of the same page.
// The two waits that the app makes on purpose do not count: half a second before it asks the service is taken off, and
// the page's fade-in is not awaited.
#include "app/App.h"
#include "base/Error.h"
#include "base/Format.h"
#include "bench/support/Row.h"
#include "engine/scene/Log.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"
#include "engine/web/WebView.h"
#include "tests/support/Folders.h"
#include "tools/service/Server.h"

#include <cstdio>
#include <cstdlib>

namespace {

constexpr double kStartDelay = 0.5;
constexpr double kLimit = 2;
constexpr int kRuns = 5;
constexpr double kPatience = 60;

/// Prints a line and quits after the frame that first draws the page.
class PaintWatcher final : public Engine::Service {
public:
    void OnPhase(Engine::Phase phase) override {
        if (phase != Engine::Phase::Draw) {
            return;
        }
        const auto* view = Engine::Scenes::FindComponent<Engine::WebView>();
        if (view != nullptr && view->IsVisible() && !view->IsLoading()) {
            std::puts("painted");
            std::fflush(stdout);
            Engine::Application::Quit();
        } else if (Engine::Time::RealNow() > kPatience) {
            Engine::Application::Quit(EXIT_FAILURE);
        }
    }
};

/// What this program does when it is started again with flags: it is the app, offscreen.
int BeTheApp(std::vector<std::string> flags) {
    Engine::Log::SetPrintLevel(Engine::Log::Level::Error);
    GM::AppOptions options = GM::AppOptions::Parse(std::move(flags)).value();
    options.windowMode = Engine::WindowMode::Offscreen;
    options.audioOutput = Engine::AudioOutput::Silent;
    GM::App app(options);
    Engine::Use<PaintWatcher>();
    return app.Run();
}

/// Until the command prints its line.
double SecondsToPaint(const std::string& command) {
    std::FILE* output = nullptr;
    bool painted = false;
    const double seconds = Bench::Seconds([&] {
        output = popen(command.c_str(), "r");
        painted = output != nullptr && std::fgetc(output) != EOF;
    });
    if (output == nullptr || pclose(output) != 0 || !painted) {
        throw Base::Error("This painted no page: " + command);
    }
    return seconds;
}

} // namespace

int main(int argc, char** argv) {
    if (argc > 1) {
        return BeTheApp({argv + 1, argv + argc});
    }
    const Testing::TempFolder folder;
    const GM::AppOptions options;
    const Service::Server server(Service::Options::ForApp(options.EffectiveConfigText(), folder / "service"));
    const std::string config = folder.Write("config", server.Redirect(options.EffectiveConfigText()));
    const std::string bin = Testing::BuildFolder() / "bin";

    double ours = kPatience;
    double reference = kPatience;
    for (int run = 0; run < kRuns; ++run) {
        ours = std::min(ours, SecondsToPaint(Base::Format("exec '{0}/bench-start' --config '{1}' --data-dir '{2}'", bin,
                                                          config, folder / "data")));
        reference =
            std::min(reference, SecondsToPaint(Base::Format("exec '{0}/bare-web-view' '{1}/{2}'", bin,
                                                            options.buildFolder, "packed/Streaming/Web/index.html")));
    }
    return Bench::PrintRow("start", ours - kStartDelay, reference, kLimit) ? EXIT_SUCCESS : EXIT_FAILURE;
}

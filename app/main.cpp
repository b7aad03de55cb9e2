#include "app/App.h"
#include "engine/os/ProcessEnvironment.h"
#include "engine/os/Window.h"

#include <cstdlib>

int main(int argc, char** argv) {
    try {
        const std::optional<GM::AppOptions> options = GM::AppOptions::Parse({argv + 1, argv + argc});
        if (!options) {
            return EXIT_SUCCESS; // --help or --version, which need no display.
        }
        Engine::PrepareProcessEnvironment();
        // scripts/run asks whether the app can start, with these flags and on this desktop, before it makes the
        // content and starts a service.
        if (std::getenv("LANTERNVALE_CHECK_FLAGS") != nullptr) {
            if (options->windowMode == Engine::WindowMode::Shown) {
                Engine::Window::RequireDisplay();
            }
            return EXIT_SUCCESS;
        }
        return GM::App(*options).Run();
    } catch (const std::exception& error) {
        GM::ReportFailure(error);
        return EXIT_FAILURE;
    }
}

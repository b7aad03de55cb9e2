#include "app/App.h"
#include "engine/os/ProcessEnvironment.h"

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    try {
        const std::optional<GM::AppOptions> options = GM::AppOptions::Parse({argv + 1, argv + argc});
        // scripts/run asks whether the flags are good before it makes the content and starts a service.
        if (!options || std::getenv("LANTERNVALE_CHECK_FLAGS") != nullptr) {
            return EXIT_SUCCESS;
        }
        Engine::PrepareProcessEnvironment();
        return GM::App(*options).Run();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "lanternvale: %s\n", error.what());
        return EXIT_FAILURE;
    }
}

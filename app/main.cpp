#include "app/App.h"

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    try {
        const std::optional<GM::AppOptions> options = GM::AppOptions::Parse({argv + 1, argv + argc});
        return options ? GM::App(*options).Run() : EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "lanternvale: %s\n", error.what());
        return EXIT_FAILURE;
    }
}

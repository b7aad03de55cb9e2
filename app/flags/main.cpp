#include "app/flags/AppFlags.h"

#include <cstdlib>

// Answers as the app would for its flags, without its libraries: a bad flag gets the app's own line and a failing
// status, --help and --version their answer, and flags that the app takes nothing at all.
int main(int argc, char** argv) {
    try {
        std::ignore = GM::AppFlags::Parse({argv + 1, argv + argc});
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        GM::ReportFailure(error);
        return EXIT_FAILURE;
    }
}

// memory: the app's resident megabytes after its twentieth visit to both experiences, against those after its third.
// memory-peak: the most that it held at any time, the first download included, against 700 megabytes.
// The local service is in this process and so is counted; the web view's own processes are not.

#include "bench/support/Memory.h"
#include "bench/support/Row.h"
#include "tests/journeys/player/Journey.h"

#include <cstdio>
#include <cstdlib>

namespace {

constexpr int kWarmVisits = 3;
constexpr int kVisits = 20;

Testing::Journey Load(const char* file) {
    return Testing::Journey::Load(Testing::SourceFolder() / "bench/memory" / file);
}

} // namespace

int main() try {
    double warm = 0;
    double last = 0;
    const double peak = Bench::PeakMegabytesOf([&] {
        Testing::AppUnderTest app;
        app.Launch();
        Load("install.drive").Play(app);
        const Testing::Journey visit = Load("visit.drive");
        for (int count = 1; count <= kVisits; ++count) {
            visit.Play(app);
            last = Bench::ResidentMegabytes();
            std::fprintf(stderr, "Visit %d: %.1f MB\n", count, last);
            if (count == kWarmVisits) {
                warm = last;
            }
        }
        app.Quit();
    });
    const bool isSteady = Bench::PrintRow("memory", last, warm, 1.05);
    const bool isSmall = Bench::PrintRow("memory-peak", peak, 700, 1);
    return isSteady && isSmall ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& error) {
    std::fprintf(stderr, "error: %s\n", error.what());
    return EXIT_FAILURE;
}

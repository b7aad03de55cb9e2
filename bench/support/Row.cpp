/*
 * Times work on the steady clock and prints the benchmark rows. Both kinds of row go through one
 * printer, whose verdict is also the result.
 */
#include "bench/support/Row.h"

#include <chrono>
#include <cstdio>
#include <limits>
#include <string>

namespace Bench {
namespace {

bool Print(std::string_view name, double ours, double reference, double ratio, double limit) {
    // The limit itself still passes. A ratio of 0 / 0 is NaN, which compares false and so prints
    // "short".
    const bool ok = ratio <= limit;
    std::printf("%s %.4g %.4g %.3f %g %s\n", std::string(name).c_str(), ours, reference, ratio, limit,
                ok ? "ok" : "short");
    std::fflush(stdout);
    return ok;
}

} // namespace

bool PrintRow(std::string_view name, double ours, double reference, double limit) {
    return Print(name, ours, reference, ours / reference, limit);
}

bool PrintZeroRow(std::string_view name, std::int64_t count) {
    // The count stands in for the ratio, as nothing can be divided by 0: 0 passes and 1 is already
    // short.
    return Print(name, static_cast<double>(count), 0, static_cast<double>(count), 0);
}

double Seconds(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double BestSeconds(int runs, const std::function<void()>& work) {
    double best = std::numeric_limits<double>::max();
    for (int run = 0; run < runs; ++run) {
        best = std::min(best, Seconds(work));
    }
    return best;
}

} // namespace Bench

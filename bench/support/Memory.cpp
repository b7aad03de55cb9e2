/*
 * Takes its figures from the kernel's own record of this process, so they cover all resident pages
 * and not just the heap.
 */
#include "bench/support/Memory.h"

#include "base/Error.h"

#include <malloc.h>

#include <fstream>

namespace Bench {
namespace {

double StatusMegabytes(const std::string& label) {
    std::ifstream status("/proc/self/status");
    // Stops just past the label. If the label is missing, the stream ends here, and the read below
    // fails and throws.
    for (std::string word; status >> word && word != label;) {
    }
    double kilobytes = 0;
    if (!(status >> kilobytes)) {
        throw Base::Error("/proc/self/status has no " + label);
    }
    return kilobytes / 1024;
}

} // namespace

double ResidentMegabytes() {
    malloc_trim(0);
    return StatusMegabytes("VmRSS:");
}

double PeakMegabytesOf(const std::function<void()>& work) {
    malloc_trim(0);
    std::ofstream("/proc/self/clear_refs") << "5"; // Forgets the peak so far.
    work();
    return StatusMegabytes("VmHWM:");
}

} // namespace Bench

#include "app/shell/services/update/DownloadProgress.h"

#include "framework/host/ZellTools.h"

#include <algorithm>

namespace GM {
namespace {

constexpr double kMostBeforeTheEnd = 0.99;

} // namespace

float ProgressOf(std::int64_t received, std::int64_t total) {
    if (total <= 0) {
        return 0;
    }
    if (received >= total) {
        return 1;
    }
    return static_cast<float>(std::min(static_cast<double>(received) / static_cast<double>(total), kMostBeforeTheEnd));
}

std::string SizesOf(std::int64_t received, std::int64_t total) {
    using ZellStage::Runtime::ZellTools::GetFileSize;
    const std::string whole = GetFileSize(total);
    std::string part = GetFileSize(received);
    if (received < total && part == whole) {
        // Sizes are rounded, so the last bytes of a large download read as its whole size. The part is shown as the
        // largest amount that reads otherwise: sizes read in order, so those that read as the whole are one run.
        std::int64_t below = 0;        // Reads otherwise.
        std::int64_t above = received; // Reads as the whole.
        while (above - below > 1) {
            const std::int64_t middle = below + (above - below) / 2;
            (GetFileSize(middle) == whole ? above : below) = middle;
        }
        part = GetFileSize(below);
    }
    return part + '/' + whole;
}

} // namespace GM

#include "tools/service/DescriptorReserve.h"

#include "tools/service/Connections.h"
#include "tools/service/Sender.h"

#include <dirent.h>
#include <sys/resource.h>

#include <algorithm>
#include <cerrno>

namespace Service {
namespace {

constexpr std::size_t kMostReserved = 256;

/// The process's limit of descriptors; none if it has none.
std::optional<std::size_t> Limit() {
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) {
        return std::nullopt;
    }
    return static_cast<std::size_t>(limit.rlim_cur);
}

/// The descriptors that the process has open, by listing them; all that its limit allows if it has none left to list
/// them with.
std::optional<std::size_t> Open(std::size_t limit) {
    DIR* folder = opendir("/proc/self/fd");
    if (folder == nullptr) {
        return errno == EMFILE ? std::optional(limit) : std::nullopt;
    }
    std::size_t open = 0;
    while (const dirent* entry = readdir(folder)) {
        open += entry->d_name[0] != '.' ? 1 : 0;
    }
    closedir(folder);
    return open - std::min<std::size_t>(open, 1); // The listing's own.
}

std::size_t Counted() {
    return Connections::Open() + Sender::FilesOpen();
}

} // namespace

bool DescriptorReserve::Keeps(std::size_t more) {
    const std::optional<std::size_t> limit = Limit();
    if (!limit) {
        return true;
    }
    return Taken() + more + std::min(kMostReserved, *limit / 8) <= *limit;
}

bool DescriptorReserve::KeepsWith(int newest) {
    if (static_cast<std::size_t>(newest) + 1 > Taken()) {
        Recount();
    }
    return Keeps(0);
}

void DescriptorReserve::Recount() {
    m_CountedAt.reset();
}

std::size_t DescriptorReserve::Taken() {
    const auto now = Clock::now();
    if (!m_CountedAt || now - *m_CountedAt >= kRecount) {
        const std::optional<std::size_t> limit = Limit();
        const std::size_t counted = Counted();
        if (const std::optional<std::size_t> open = Open(limit.value_or(counted))) {
            m_Others = *open - std::min(*open, counted);
        }
        m_CountedAt = now;
    }
    return m_Others + Counted();
}

} // namespace Service

#include "tools/service/DescriptorReserve.h"

#include "tools/service/Connections.h"

#include <fcntl.h>
#include <sys/resource.h>

#include <algorithm>

namespace Service {
namespace {

constexpr rlim_t kMostReserved = 256;

} // namespace

bool DescriptorReserve::IsPast(int newest) {
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) {
        return false;
    }
    const rlim_t reserve = std::min<rlim_t>(kMostReserved, limit.rlim_cur / 8);
    // The system gives out the lowest free descriptor, so all below the newest are taken. That alone says too little
    // once connections close below it: the next ones fill those gaps, and the descriptors above are then taken unseen,
    // until the workers find none. So once the newest is near the limit, the few above it are counted, and from then on
    // the descriptors that are not connections are taken to stay as many as they were.
    if (static_cast<rlim_t>(newest) + reserve >= limit.rlim_cur) {
        std::size_t taken = static_cast<std::size_t>(newest) + 1;
        for (rlim_t above = static_cast<rlim_t>(newest) + 1; above < limit.rlim_cur; ++above) {
            taken += fcntl(static_cast<int>(above), F_GETFD) != -1 ? 1 : 0;
        }
        m_Others = taken - std::min(taken, Connections::Open());
        return true;
    }
    return m_Others && *m_Others + Connections::Open() + reserve > limit.rlim_cur;
}

} // namespace Service

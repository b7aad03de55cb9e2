/*
 * Keeps one atomic count of the process's connections as they are accepted and closed, readable
 * from any thread without a lock.
 */
#include "tools/service/Connections.h"

#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>

namespace Service::Connections {
namespace {

/// Signed, as a connection that came from elsewhere may be closed here.
std::atomic<long> g_Open{0};

} // namespace

int Accept(int listening) {
    const int socket = accept4(listening, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
    if (socket >= 0) {
        g_Open.fetch_add(1, std::memory_order_relaxed);
    }
    return socket;
}

void Close(int socket, bool reset) {
    if (reset) {
        // A linger time of zero makes close drop unsent data and send a TCP reset.
        const linger now{.l_onoff = 1, .l_linger = 0};
        setsockopt(socket, SOL_SOCKET, SO_LINGER, &now, sizeof now);
    }
    ::close(socket);
    g_Open.fetch_sub(1, std::memory_order_relaxed);
}

std::size_t Open() {
    // A count of -1 would become a huge number if cast unsigned.
    return static_cast<std::size_t>(std::max(0L, g_Open.load(std::memory_order_relaxed)));
}

} // namespace Service::Connections

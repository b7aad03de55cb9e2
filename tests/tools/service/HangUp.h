#pragma once

#include <poll.h>

#include <algorithm>
#include <chrono>
#include <cstdint>

namespace Service {

/// Whether the other end closes or resets the connection within the time, seen without reading anything from it.
inline bool AwaitHangUp(int socket, std::chrono::steady_clock::duration limit) {
    pollfd wanted{.fd = socket, .events = POLLRDHUP, .revents = 0};
    const auto end = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < end) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
        if (poll(&wanted, 1, static_cast<int>(std::max<std::int64_t>(left.count(), 1))) > 0) {
            return true;
        }
    }
    return false;
}

} // namespace Service

#pragma once

#include "tests/support/LoopbackServer.h"

#include <atomic>
#include <chrono>
#include <cstdint>

namespace Testing {

/// An HTTP server on loopback that answers every request with status 200 and a body of `length` bytes, declared in its
/// head, of which it sends one each `interval`: a link that never falls silent and never gets anywhere. It serves on
/// threads of its own from construction to destruction; any thread may read the count.
class TrickleServer {
public:
    TrickleServer(std::int64_t length, std::chrono::milliseconds interval) : m_Length(length), m_Interval(interval) {}

    /// Such as "http://127.0.0.1:40123", with no "/" at the end.
    [[nodiscard]] const std::string& Address() const { return m_Server.Address(); }
    /// Bytes of bodies sent, on all connections.
    [[nodiscard]] std::int64_t SentBytes() const { return m_Sent; }

private:
    void Answer(int connection);

    std::int64_t m_Length;
    std::chrono::milliseconds m_Interval;
    std::atomic<std::int64_t> m_Sent = 0;
    LoopbackServer m_Server{[this](int connection) { Answer(connection); }};
};

} // namespace Testing

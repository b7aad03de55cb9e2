#pragma once

#include "tests/support/LoopbackServer.h"

#include <atomic>

namespace Testing {

/// An HTTP/1.1 server on loopback that answers every GET with "ok" and keeps the connection alive, but takes a whole
/// POST, counts it, and closes the connection without a word of reply: a peer that acted on a request and then lost
/// the line. It serves on threads of its own from construction to destruction; any thread may read the count.
class DroppingServer {
public:
    /// Such as "http://127.0.0.1:40123", with no "/" at the end.
    [[nodiscard]] const std::string& Address() const { return m_Server.Address(); }
    /// The POSTs that arrived whole, on any connection.
    [[nodiscard]] int PostsTaken() const { return m_Posts; }

private:
    void Converse(int connection);

    std::atomic<int> m_Posts = 0;
    LoopbackServer m_Server{[this](int connection) { Converse(connection); }};
};

} // namespace Testing

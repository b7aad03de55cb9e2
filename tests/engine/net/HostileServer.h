#pragma once

#include "tests/support/LoopbackServer.h"

#include <cstdint>
#include <optional>

namespace Testing {

/// An HTTP server on loopback that answers every request with the same spoiled reply: a head written as given, then
/// `bodyBytes` of filler, or, with none, nothing more until the client goes. It closes each connection after its
/// reply. It serves on threads of its own from construction to destruction.
class HostileServer {
public:
    /// `head` ends with the blank line. Throws if it cannot listen.
    HostileServer(std::string head, std::optional<std::int64_t> bodyBytes);

    /// Such as "http://127.0.0.1:40123", with no "/" at the end.
    [[nodiscard]] const std::string& Address() const { return m_Server.Address(); }

private:
    void Answer(int connection) const;

    std::string m_Head;
    std::optional<std::int64_t> m_BodyBytes;
    LoopbackServer m_Server{[this](int connection) { Answer(connection); }};
};

} // namespace Testing

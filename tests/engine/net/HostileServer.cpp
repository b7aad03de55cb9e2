/*
 * Waits for a request's head, then sends the prepared head and the wanted amount of filler,
 * whatever was asked for.
 */
#include "tests/engine/net/HostileServer.h"

#include <sys/socket.h>

#include <algorithm>
#include <array>

namespace Testing {
namespace {

bool SendAll(int connection, std::string_view bytes) {
    while (!bytes.empty()) {
        // send() may take just a part, hence the loop. MSG_NOSIGNAL makes a client that has gone
        // an error here instead of a signal that would end the test program.
        const ssize_t sent = send(connection, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (sent <= 0) {
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(sent));
    }
    return true;
}

} // namespace

// The server is declared after these two members, so both are set before its threads can call
// Answer().
HostileServer::HostileServer(std::string head, std::optional<std::int64_t> bodyBytes)
    : m_Head(std::move(head)), m_BodyBytes(bodyBytes) {}

void HostileServer::Answer(int connection) const {
    if (ReadRequestHead(connection).empty()) {
        return;
    }
    if (!SendAll(connection, m_Head)) {
        return;
    }
    if (!m_BodyBytes) {
        // Keeps the line open and discards what comes until the client ends it.
        std::array<char, 4096> buffer{};
        while (recv(connection, buffer.data(), buffer.size(), 0) > 0) {
        }
        return;
    }
    const std::string filler(std::size_t{64} << 10, 'x');
    for (std::int64_t left = *m_BodyBytes; left > 0;) {
        // The last piece may be shorter: 1,000,000 bytes are 15 pieces of 65,536 and one of
        // 16,960.
        const auto count = static_cast<std::size_t>(std::min<std::int64_t>(left, std::ssize(filler)));
        if (!SendAll(connection, std::string_view(filler).substr(0, count))) {
            return;
        }
        left -= static_cast<std::int64_t>(count);
    }
    shutdown(connection, SHUT_WR); // The descriptor is closed with the server.
}

} // namespace Testing

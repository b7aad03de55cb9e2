#include "tests/support/TrickleServer.h"

#include <poll.h>
#include <sys/socket.h>

#include <string>

namespace Testing {

void TrickleServer::Answer(int connection) {
    if (ReadRequestHead(connection).empty()) {
        return;
    }
    const std::string head =
        "HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(m_Length) + "\r\nConnection: close\r\n\r\n";
    if (send(connection, head.data(), head.size(), MSG_NOSIGNAL) != std::ssize(head)) {
        return;
    }
    for (std::int64_t sent = 0; sent < m_Length; ++sent) {
        // Waits on the socket rather than sleeping, so that the client's leaving or the server's end wakes it at once.
        pollfd waiting{connection, POLLIN, 0};
        if (poll(&waiting, 1, static_cast<int>(m_Interval.count())) != 0 ||
            send(connection, "x", 1, MSG_NOSIGNAL) != 1) {
            return;
        }
        ++m_Sent;
    }
}

} // namespace Testing

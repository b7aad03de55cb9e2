/*
 * Holds one HTTP conversation per connection: it gathers bytes until a request is complete with
 * head and body, then either sends the fixed reply and goes on, or counts a POST and shuts the
 * line.
 */
#include "tests/engine/net/DroppingServer.h"

#include <strings.h>
#include <sys/socket.h>

#include <array>
#include <string_view>

namespace Testing {
namespace {

constexpr std::string_view kHeadEnd = "\r\n\r\n";
// The leading line break ties the match to the start of a line, so a header that merely ends in
// this name is passed over.
constexpr std::string_view kLengthHeader = "\r\ncontent-length:";
constexpr std::string_view kReply = "HTTP/1.1 200 OK\r\nContent-Length: 2\r\nConnection: keep-alive\r\n\r\nok";

/// The value of Content-Length in a request's head, or 0.
std::size_t BodyLength(std::string_view head) {
    for (std::size_t at = 0; at + kLengthHeader.size() <= head.size(); ++at) {
        if (strncasecmp(head.data() + at, kLengthHeader.data(), kLengthHeader.size()) == 0) {
            // std::stoul skips the space before the number and stops at the line break after it: "
            // 3\r\nHost" gives 3.
            return std::stoul(std::string(head.substr(at + kLengthHeader.size())));
        }
    }
    return 0;
}

} // namespace

void DroppingServer::Converse(int connection) {
    std::string received;
    std::array<char, 4096> buffer{};
    for (;;) {
        const std::size_t headEnd = received.find(kHeadEnd);
        // The size of the first request, or npos while its head is incomplete. A head of 100 bytes
        // with a Content-Length of 3 makes 100 + 4 + 3 = 107.
        const std::size_t whole = headEnd == std::string::npos
                                      ? std::string::npos
                                      : headEnd + kHeadEnd.size() + BodyLength(received.substr(0, headEnd));
        if (whole != std::string::npos && received.size() >= whole) {
            if (received.starts_with("POST ")) {
                // Counted before the line is shut, so a client that sees the loss finds its POST
                // in the count.
                ++m_Posts;
                shutdown(connection, SHUT_RDWR); // The descriptor is closed with the server.
                return;
            }
            // Bytes of a following request stay in the buffer and are looked at before the next
            // recv(), which could otherwise wait for bytes already here.
            received.erase(0, whole);
            if (send(connection, kReply.data(), kReply.size(), MSG_NOSIGNAL) != std::ssize(kReply)) {
                return;
            }
            continue;
        }
        const ssize_t count = recv(connection, buffer.data(), buffer.size(), 0);
        if (count <= 0) {
            return;
        }
        received.append(buffer.data(), static_cast<std::size_t>(count));
    }
}

} // namespace Testing

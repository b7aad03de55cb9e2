#pragma once

#include "base/Error.h"
#include "tests/tools/service/HangUp.h"

#include <arpa/inet.h>
#include <fmt/core.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>

namespace Service {

using Clock = std::chrono::steady_clock;

/// A client on a bare loopback socket, which sends what the test says when it says so.
class RawClient {
public:
    /// A `receiveBuffer` of some KiB, in place of the system's own size, makes the client's system take little of a
    /// reply ahead of the client.
    explicit RawClient(const std::string& address, int receiveBuffer = 0) : m_Socket(socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in to{.sin_family = AF_INET,
                       .sin_port = htons(std::stoi(address.substr(address.rfind(':') + 1))),
                       .sin_addr = {htonl(INADDR_LOOPBACK)}};
        if (receiveBuffer > 0) {
            setsockopt(m_Socket, SOL_SOCKET, SO_RCVBUF, &receiveBuffer, sizeof receiveBuffer);
        }
        if (connect(m_Socket, reinterpret_cast<sockaddr*>(&to), sizeof to) != 0) {
            throw Base::Error("cannot connect to " + address);
        }
    }
    ~RawClient() { close(m_Socket); }
    RawClient(const RawClient&) = delete;
    RawClient& operator=(const RawClient&) = delete;

    /// Returns how many of the bytes went, fewer if the server let go first; what it said is still to be read.
    std::size_t Send(std::string_view bytes) const {
        const std::size_t length = bytes.size();
        while (!bytes.empty()) {
            const ssize_t sent = send(m_Socket, bytes.data(), bytes.size(), MSG_NOSIGNAL);
            if (sent <= 0) {
                break;
            }
            bytes.remove_prefix(static_cast<std::size_t>(sent));
        }
        return length - bytes.size();
    }
    /// What has come within the time, or once it holds `until`; shorter if the server closes first.
    std::string Receive(Clock::duration limit, std::string_view until = {}) {
        const auto end = Clock::now() + limit;
        while (!m_Closed && Clock::now() < end && (until.empty() || m_Received.find(until) == std::string::npos)) {
            pollfd wanted{.fd = m_Socket, .events = POLLIN, .revents = 0};
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now());
            if (poll(&wanted, 1, static_cast<int>(std::max<std::int64_t>(left.count(), 1))) <= 0) {
                continue;
            }
            std::array<char, 4096> buffer{};
            const ssize_t received = recv(m_Socket, buffer.data(), buffer.size(), 0);
            m_Closed = received <= 0;
            m_Received.append(buffer.data(), static_cast<std::size_t>(std::max<ssize_t>(received, 0)));
        }
        return m_Received;
    }
    [[nodiscard]] bool IsClosed() const { return m_Closed; }
    /// Whether the server closes or resets the connection within the time, seen without reading anything.
    [[nodiscard]] bool AwaitHangUp(Clock::duration limit) const { return Service::AwaitHangUp(m_Socket, limit); }
    /// Whether the server has neither closed the connection nor said anything, without waiting.
    [[nodiscard]] bool IsOpenAndSilent() const {
        char byte = 0;
        return !m_Closed && recv(m_Socket, &byte, 1, MSG_PEEK | MSG_DONTWAIT) < 0 && errno == EAGAIN;
    }

private:
    int m_Socket;
    bool m_Closed = false;
    std::string m_Received;
};

/// The parts of an upload form {token, key, file}, around the file's bytes.
struct UploadForm {
    std::string head;
    std::string tail = "\r\n--b--\r\n";

    UploadForm(const std::string& token, const std::string& key)
        : head("--b\r\nContent-Disposition: form-data; name=\"token\"\r\n\r\n" + token +
               "\r\n--b\r\nContent-Disposition: form-data; name=\"key\"\r\n\r\n" + key +
               "\r\n--b\r\nContent-Disposition: form-data; name=\"file\"; filename=\"f\"\r\n\r\n") {}

    [[nodiscard]] std::string RequestHead(std::uint64_t fileLength) const {
        return fmt::format("POST /upload HTTP/1.1\r\nHost: here\r\nContent-Type: multipart/form-data; boundary=b\r\n"
                           "Content-Length: {}\r\n\r\n",
                           head.size() + fileLength + tail.size());
    }
};

} // namespace Service

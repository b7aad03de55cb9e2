#include "tools/service/ClientStream.h"

#include <arpa/inet.h>
#include <poll.h>
#include <sys/socket.h>

#include <cerrno>
#include <cstring>

namespace Service {
namespace {

/// Whether the socket is ready for that within the time.
bool Await(socket_t socket, short events, int milliseconds) {
    pollfd wanted{.fd = socket, .events = events, .revents = 0};
    int ready = 0;
    do {
        ready = poll(&wanted, 1, milliseconds);
    } while (ready < 0 && errno == EINTR);
    return ready > 0;
}

void AddressOf(const sockaddr_storage& address, std::string& ip, int& port) {
    std::array<char, INET6_ADDRSTRLEN> text{};
    if (address.ss_family == AF_INET) {
        const auto& v4 = reinterpret_cast<const sockaddr_in&>(address);
        inet_ntop(AF_INET, &v4.sin_addr, text.data(), text.size());
        port = ntohs(v4.sin_port);
    } else if (address.ss_family == AF_INET6) {
        const auto& v6 = reinterpret_cast<const sockaddr_in6&>(address);
        inet_ntop(AF_INET6, &v6.sin6_addr, text.data(), text.size());
        port = ntohs(v6.sin6_port);
    }
    ip = text.data();
}

} // namespace

ClientStream::ClientStream(socket_t socket, const Patience& patience) : m_Socket(socket), m_Patience(patience) {}

int ClientStream::RemainingMilliseconds() const {
    using std::chrono::milliseconds;
    const auto earned = milliseconds(m_Received * 1000 / m_Patience.pace);
    const auto left = m_Patience.grace + earned - std::chrono::duration_cast<milliseconds>(Clock::now() - m_Start);
    return static_cast<int>(std::clamp<milliseconds::rep>(left.count(), 0, std::numeric_limits<int>::max()));
}

bool ClientStream::is_readable() const {
    return m_BufferStart < m_BufferEnd || Await(m_Socket, POLLIN, RemainingMilliseconds());
}

bool ClientStream::is_writable() const {
    return Await(m_Socket, POLLOUT, static_cast<int>(m_Patience.writes.count()));
}

ssize_t ClientStream::read(char* ptr, size_t size) {
    if (m_BufferStart == m_BufferEnd) {
        const bool direct = size >= m_Buffer.size(); // A body, in large pieces: the buffer would only copy it.
        const int remaining = RemainingMilliseconds();
        if (remaining == 0 || !Await(m_Socket, POLLIN, remaining)) {
            return -1;
        }
        ssize_t received = 0;
        do {
            received = direct ? recv(m_Socket, ptr, size, 0) : recv(m_Socket, m_Buffer.data(), m_Buffer.size(), 0);
        } while (received < 0 && errno == EINTR);
        if (received <= 0) {
            return received;
        }
        m_Received += static_cast<std::size_t>(received);
        if (direct) {
            return received;
        }
        m_BufferStart = 0;
        m_BufferEnd = static_cast<std::size_t>(received);
    }
    const std::size_t taken = std::min(size, m_BufferEnd - m_BufferStart);
    std::memcpy(ptr, m_Buffer.data() + m_BufferStart, taken);
    m_BufferStart += taken;
    return static_cast<ssize_t>(taken);
}

ssize_t ClientStream::write(const char* ptr, size_t size) {
    if (!is_writable()) {
        return -1;
    }
    ssize_t sent = 0;
    do {
        sent = send(m_Socket, ptr, size, MSG_NOSIGNAL);
    } while (sent < 0 && errno == EINTR);
    return sent;
}

void ClientStream::get_remote_ip_and_port(std::string& ip, int& port) const {
    sockaddr_storage address{};
    socklen_t length = sizeof address;
    if (getpeername(m_Socket, reinterpret_cast<sockaddr*>(&address), &length) == 0) {
        AddressOf(address, ip, port);
    }
}

void ClientStream::get_local_ip_and_port(std::string& ip, int& port) const {
    sockaddr_storage address{};
    socklen_t length = sizeof address;
    if (getsockname(m_Socket, reinterpret_cast<sockaddr*>(&address), &length) == 0) {
        AddressOf(address, ip, port);
    }
}

} // namespace Service

/*
 * Moves one request and its reply between a socket and the HTTP library, with every wait made in
 * poll so that a stopping service can end it. Reading drains the bytes that came with the head,
 * then sends any reply already held, then receives from the socket under an idle limit and a pace
 * quota. Writing adds to the held reply until WriteDirectly makes it send at once. TakeReply comes
 * last and hands over what is left, marked as cut if a direct write failed.
 */
#include "tools/service/ClientStream.h"

#include "tools/service/Poller.h"

#include <arpa/inet.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace Service {
namespace {

// For a family other than IPv4 and IPv6 the ip becomes empty and the port keeps the caller's
// value.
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

ClientStream::ClientStream(int socket, std::string received, bool mayWait, const Patience& patience, int stopping)
    : m_Socket(socket),
      m_Received(std::move(received)),
      m_MayWait(mayWait),
      m_Patience(patience),
      m_Stopping(stopping),
      m_WindowEnd(Clock::now() + patience.window),
      m_LastByte(Clock::now()) {
    m_Reply.socket = socket;
}

// The stop descriptor outranks the socket: once it is readable the answer is false, even if the
// socket is ready too. A hang-up or error on the socket counts as ready, so that the recv or send
// that follows reports it.
bool ClientStream::Await(short events, Clock::time_point deadline) const {
    std::array<pollfd, 2> wanted{pollfd{.fd = m_Socket, .events = events, .revents = 0},
                                 pollfd{.fd = m_Stopping, .events = POLLIN, .revents = 0}};
    for (;;) {
        const int ready = poll(wanted.data(), wanted.size(), MillisecondsUntil(deadline));
        if (ready < 0 && errno == EINTR) {
            continue;
        }
        if (ready > 0 && wanted[1].revents == 0) {
            return true;
        }
        // A poll that ends with nothing ready just before the deadline goes round again.
        if (ready != 0 || Clock::now() >= deadline) {
            return false;
        }
    }
}

bool ClientStream::is_readable() const {
    return m_Taken < m_Received.size() || (m_MayWait && Await(POLLIN, Clock::now() + m_Patience.idle));
}

bool ClientStream::is_writable() const {
    return !m_Direct || Await(POLLOUT, Clock::now() + m_Patience.idle);
}

ssize_t ClientStream::read(char* ptr, size_t size) {
    if (m_Taken < m_Received.size()) {
        const std::size_t taken = std::min(size, m_Received.size() - m_Taken);
        std::memcpy(ptr, m_Received.data() + m_Taken, taken);
        m_Taken += taken;
        return static_cast<ssize_t>(taken);
    }
    if (!m_MayWait) {
        return 0; // The request was whole: the client has nothing more to say.
    }
    // Anything written before the request is read, such as "100 Continue", is what the client waits for.
    if (!m_Reply.bytes.empty() && !WriteAll(m_Reply.bytes.data(), m_Reply.bytes.size())) {
        return -1;
    }
    m_Reply.bytes.clear();
    // With a pace of 1000 and a window count of 5000, the quota is 1000 * 5000 / 1000 = 5000
    // bytes. The window and its bytes are kept between calls, so several reads together may meet
    // it.
    const std::size_t quota = m_Patience.pace * static_cast<std::size_t>(m_Patience.window.count()) / 1000;
    for (;;) {
        const auto now = Clock::now();
        if (now >= m_WindowEnd) {
            if (m_WindowBytes < quota) {
                return -1; // Too slow of late, whatever came before.
            }
            m_WindowBytes = 0;
            m_WindowEnd = now + m_Patience.window;
        }
        const auto idleEnd = m_LastByte + m_Patience.idle;
        if (now >= idleEnd || !Await(POLLIN, std::min(idleEnd, m_WindowEnd))) {
            // The wait ends at the earlier of two times. If only the window is over, the loop goes
            // back to judge its quota; if neither time has come, the stop descriptor or a failed
            // poll ended it.
            if (Clock::now() >= idleEnd || Clock::now() < m_WindowEnd) {
                return -1; // Silent for too long, or the service stops.
            }
            continue;
        }
        const ssize_t received = recv(m_Socket, ptr, size, 0);
        if (received < 0 && (errno == EINTR || errno == EAGAIN || errno == EWOULDBLOCK)) {
            continue;
        }
        if (received > 0) {
            m_LastByte = Clock::now();
            m_WindowBytes += static_cast<std::size_t>(received);
        }
        // Zero, when the client has closed its side, and -1 on an error go to the library as they
        // are.
        return received;
    }
}

ssize_t ClientStream::write(const char* ptr, size_t size) {
    if (!m_Direct) {
        m_Reply.bytes.append(ptr, size);
        return static_cast<ssize_t>(size);
    }
    return WriteAll(ptr, size) ? static_cast<ssize_t>(size) : -1;
}

// Each step gets a fresh idle limit, so a slow client that keeps taking bytes is not given up. A
// failure sticks in m_Broken, and later calls then fail without waiting.
bool ClientStream::WriteAll(const char* ptr, std::size_t size) {
    while (size > 0) {
        if (m_Broken || !Await(POLLOUT, Clock::now() + m_Patience.idle)) {
            m_Broken = true;
            return false;
        }
        // Without MSG_NOSIGNAL, a client that has gone would raise SIGPIPE, which ends the process
        // by default.
        const ssize_t sent = send(m_Socket, ptr, size, MSG_NOSIGNAL);
        if (sent < 0 && (errno == EINTR || errno == EAGAIN || errno == EWOULDBLOCK)) {
            continue;
        }
        if (sent <= 0) {
            m_Broken = true;
            return false;
        }
        ptr += sent;
        size -= static_cast<std::size_t>(sent);
    }
    return true;
}

void ClientStream::WriteDirectly() {
    m_Direct = true;
    // The result can be dropped, since a failure stays in m_Broken for TakeReply to report.
    WriteAll(m_Reply.bytes.data(), m_Reply.bytes.size());
    m_Reply.bytes.clear();
}

void ClientStream::SendFile(int file, off_t offset, std::size_t length) {
    // A file set earlier is owned here, so its descriptor would leak if it were merely
    // overwritten.
    if (m_Reply.file >= 0) {
        ::close(m_Reply.file);
    }
    m_Reply.file = file;
    m_Reply.offset = offset;
    m_Reply.length = length;
}

Outgoing ClientStream::TakeReply() {
    m_Reply.cut = m_Broken;
    // The file's descriptor leaves with the reply; the fresh one keeps only the socket.
    return std::exchange(m_Reply, Outgoing{.socket = m_Socket});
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

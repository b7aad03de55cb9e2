#include "engine/net/Ping.h"

#include "base/Error.h"

#include <arpa/inet.h>
#include <netinet/icmp6.h>
#include <netinet/ip_icmp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <bit>
#include <cstring>
#include <random>

namespace Engine {
namespace {

/// The same in both versions of the protocol. The token tells our answer from those to other programs.
struct Echo {
    std::uint8_t type = 0;
    std::uint8_t code = 0;
    std::uint16_t checksum = 0;
    std::uint32_t idAndSequence = 0;
    std::uint64_t token = 0;
};

std::uint16_t Checksum(const Echo& echo) {
    std::uint32_t sum = 0;
    for (const std::uint16_t word : std::bit_cast<std::array<std::uint16_t, sizeof(Echo) / 2>>(echo)) {
        sum += word;
        sum = (sum & 0xffff) + (sum >> 16);
    }
    return static_cast<std::uint16_t>(~sum);
}

} // namespace

bool IsIpAddress(const std::string& text) {
    in6_addr ignored{};
    return inet_pton(AF_INET, text.c_str(), &ignored) == 1 || inet_pton(AF_INET6, text.c_str(), &ignored) == 1;
}

Ping::Ping(const std::string& address) : m_Token(std::random_device()()) {
    sockaddr_in version4{.sin_family = AF_INET};
    sockaddr_in6 version6{.sin6_family = AF_INET6};
    m_IsVersion6 = inet_pton(AF_INET6, address.c_str(), &version6.sin6_addr) == 1;
    if (!m_IsVersion6 && inet_pton(AF_INET, address.c_str(), &version4.sin_addr) != 1) {
        throw Base::Error("'" + address + "' is not an IP address");
    }
    // Systems allow ordinary users the first kind of socket, or only privileged ones the second.
    for (const int kind : {SOCK_DGRAM, SOCK_RAW}) {
        if (m_Socket < 0) {
            m_Socket = socket(m_IsVersion6 ? AF_INET6 : AF_INET, kind | SOCK_NONBLOCK | SOCK_CLOEXEC,
                              m_IsVersion6 ? int{IPPROTO_ICMPV6} : int{IPPROTO_ICMP});
        }
    }
    Echo echo{.type = static_cast<std::uint8_t>(m_IsVersion6 ? ICMP6_ECHO_REQUEST : ICMP_ECHO), .token = m_Token};
    echo.checksum = Checksum(echo);
    const auto* target =
        m_IsVersion6 ? reinterpret_cast<const sockaddr*>(&version6) : reinterpret_cast<const sockaddr*>(&version4);
    if (m_Socket >= 0) {
        sendto(m_Socket, &echo, sizeof echo, 0, target, m_IsVersion6 ? sizeof version6 : sizeof version4);
    }
}

Ping::~Ping() {
    if (m_Socket >= 0) {
        close(m_Socket);
    }
}

bool Ping::IsAnswered() {
    std::array<std::uint8_t, 128> packet{};
    while (!m_IsAnswered && m_Socket >= 0) {
        const ssize_t size = recv(m_Socket, packet.data(), packet.size(), 0);
        if (size < 0) {
            break;
        }
        if (static_cast<std::size_t>(size) >= sizeof(Echo)) {
            Echo echo; // At the end of the packet: a raw socket puts the IP header in front.
            std::memcpy(&echo, packet.data() + size - sizeof echo, sizeof echo);
            m_IsAnswered = echo.token == m_Token && echo.type == (m_IsVersion6 ? ICMP6_ECHO_REPLY : ICMP_ECHOREPLY);
        }
    }
    return m_IsAnswered;
}

} // namespace Engine

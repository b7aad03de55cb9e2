#pragma once

#include <cstdint>
#include <string>

namespace Engine {

/// Whether the text is an IPv4 or IPv6 address in numbers.
[[nodiscard]] bool IsIpAddress(const std::string& text);

/// One ICMP echo request. Where the system lets this user send none, it is never answered.
class Ping {
public:
    /// Throws unless the text is an IP address.
    explicit Ping(const std::string& address);
    ~Ping();
    Ping(const Ping&) = delete;
    Ping& operator=(const Ping&) = delete;

    /// Never blocks.
    [[nodiscard]] bool IsAnswered();

private:
    int m_Socket = -1;
    bool m_IsVersion6 = false;
    bool m_IsAnswered = false;
    std::uint64_t m_Token = 0;
};

} // namespace Engine

#pragma once

#include <httplib.h>

#include <chrono>

namespace Service {

/// How long a client may take. A request must come at an average pace after a grace of a few seconds, so that one who
/// sends slowly, or stops half way, lets go of the worker that serves it within seconds.
struct Patience {
    std::chrono::milliseconds grace{5000};
    /// Bytes a second, counted over the whole request from its first byte. Any real client is far faster.
    std::size_t pace = std::size_t{16} << 10;
    /// The longest wait for a reply to be taken, at each step.
    std::chrono::milliseconds writes{60'000};
};

/// One accepted connection as the HTTP library reads and writes it, within the client's patience. It does not own
/// the socket. Used by the one thread that serves the connection.
class ClientStream final : public httplib::Stream {
public:
    ClientStream(socket_t socket, const Patience& patience);

    [[nodiscard]] bool is_readable() const override;
    [[nodiscard]] bool is_writable() const override;
    ssize_t read(char* ptr, size_t size) override;
    ssize_t write(const char* ptr, size_t size) override;
    void get_remote_ip_and_port(std::string& ip, int& port) const override;
    void get_local_ip_and_port(std::string& ip, int& port) const override;
    [[nodiscard]] socket_t socket() const override { return m_Socket; }

private:
    using Clock = std::chrono::steady_clock;

    /// Until the client is out of time, 0 once it is.
    [[nodiscard]] int RemainingMilliseconds() const;

    socket_t m_Socket;
    Patience m_Patience;
    Clock::time_point m_Start = Clock::now();
    std::size_t m_Received = 0;
    /// The library reads a request's head a byte at a time.
    std::array<char, 4096> m_Buffer{};
    std::size_t m_BufferStart = 0;
    std::size_t m_BufferEnd = 0;
};

} // namespace Service

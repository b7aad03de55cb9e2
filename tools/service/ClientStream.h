#pragma once

#include "tools/service/Patience.h"
#include "tools/service/Sender.h"

#include <httplib.h>

#include <chrono>

namespace Service {

/// One connection as the HTTP library reads its request and writes its reply, on the worker that serves it. It reads
/// first what the gate took, and then, for a larger body, the socket within the client's patience. It holds the reply
/// for the sender unless told to write directly. It does not own the socket.
class ClientStream final : public httplib::Stream {
public:
    /// `received` is what came with the head; unless `mayWait`, it is the whole request, and the stream never waits for
    /// the client. Waits end at once when `stopping`, a descriptor, becomes readable.
    ClientStream(int socket, std::string received, bool mayWait, const Patience& patience, int stopping);

    [[nodiscard]] bool is_readable() const override;
    [[nodiscard]] bool is_writable() const override;
    ssize_t read(char* ptr, size_t size) override;
    ssize_t write(const char* ptr, size_t size) override;
    void get_remote_ip_and_port(std::string& ip, int& port) const override;
    void get_local_ip_and_port(std::string& ip, int& port) const override;
    [[nodiscard]] socket_t socket() const override { return m_Socket; }

    /// From now on what is written goes straight to the client, the worker waiting up to `Patience::idle` at each
    /// step: for a reply that must reach the client in stages, such as one that stalls half way.
    void WriteDirectly();
    /// Has the sender send so much of a file, which this takes, after what has been written.
    void SendFile(int file, off_t offset, std::size_t length);
    /// The reply as far as it is still to be sent, with the socket; to be cut if the client stopped taking what was
    /// written directly.
    [[nodiscard]] Outgoing TakeReply();

private:
    using Clock = std::chrono::steady_clock;

    /// Whether the socket is ready for that before the deadline; false at once when the service stops.
    [[nodiscard]] bool Await(short events, Clock::time_point deadline) const;
    /// Sends all of it, or fails.
    bool WriteAll(const char* ptr, std::size_t size);

    int m_Socket;
    std::string m_Received;
    std::size_t m_Taken = 0; ///< Of `m_Received`.
    bool m_MayWait;
    Patience m_Patience;
    int m_Stopping;
    /// What the client has sent since the window began.
    std::size_t m_WindowBytes = 0;
    Clock::time_point m_WindowEnd;
    Clock::time_point m_LastByte;
    bool m_Direct = false;
    bool m_Broken = false;
    Outgoing m_Reply;
};

} // namespace Service

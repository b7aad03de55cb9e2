#pragma once

#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace Testing {

/// An HTTP server on loopback that answers every request with the same spoiled reply: a head written as given, then
/// `bodyBytes` of filler, or, with none, nothing more until the client goes. It closes each connection after its
/// reply. It serves on threads of its own from construction to destruction.
class HostileServer {
public:
    /// `head` ends with the blank line. Throws if it cannot listen.
    HostileServer(std::string head, std::optional<std::int64_t> bodyBytes);
    ~HostileServer();
    HostileServer(const HostileServer&) = delete;
    HostileServer& operator=(const HostileServer&) = delete;

    /// Such as "http://127.0.0.1:40123", with no "/" at the end.
    [[nodiscard]] const std::string& Address() const { return m_Address; }

private:
    void Accept();
    void Answer(int connection) const;

    std::string m_Head;
    std::optional<std::int64_t> m_BodyBytes;
    int m_Listener = -1;
    std::string m_Address;
    std::mutex m_Mutex;
    std::vector<int> m_Connections;
    std::vector<std::jthread> m_Answers;
    std::jthread m_Acceptor;
};

} // namespace Testing

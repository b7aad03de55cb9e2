#pragma once

#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace Testing {

/// An HTTP/1.1 server on loopback that answers every GET with "ok" and keeps the connection alive, but takes a whole
/// POST, counts it, and closes the connection without a word of reply: a peer that acted on a request and then lost
/// the line. It serves on threads of its own from construction to destruction; any thread may read the count.
class DroppingServer {
public:
    /// Throws if it cannot listen.
    DroppingServer();
    ~DroppingServer();
    DroppingServer(const DroppingServer&) = delete;
    DroppingServer& operator=(const DroppingServer&) = delete;

    /// Such as "http://127.0.0.1:40123", with no "/" at the end.
    [[nodiscard]] const std::string& Address() const { return m_Address; }
    /// The POSTs that arrived whole, on any connection.
    [[nodiscard]] int PostsTaken() const { return m_Posts; }

private:
    void Accept();
    void Converse(int connection);

    int m_Listener = -1;
    std::string m_Address;
    std::atomic<int> m_Posts = 0;
    std::mutex m_Mutex;
    std::vector<int> m_Connections;
    std::vector<std::jthread> m_Conversations;
    std::jthread m_Acceptor;
};

} // namespace Testing

#pragma once

#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace Testing {

/// Accepts TCP connections on 127.0.0.1 at a free port, and hands each to `converse` on a thread of its own, from
/// construction to destruction. Destruction wakes every conversation by shutting its socket down, waits for them all,
/// and closes the descriptors: a conversation only reads and writes. Declare it after whatever `converse` uses.
class LoopbackServer {
public:
    /// Throws if it cannot listen.
    explicit LoopbackServer(std::function<void(int connection)> converse);
    ~LoopbackServer();
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    /// Such as "http://127.0.0.1:40123", with no "/" at the end.
    [[nodiscard]] const std::string& Address() const { return m_Address; }

private:
    void Accept();

    std::function<void(int)> m_Converse;
    int m_Listener = -1;
    std::string m_Address;
    std::mutex m_Mutex;
    std::vector<int> m_Connections;
    std::vector<std::jthread> m_Conversations;
    std::jthread m_Acceptor;
};

/// Reads a request up to the blank line that ends its head, and returns it; empty if the peer went first.
[[nodiscard]] std::string ReadRequestHead(int connection);

} // namespace Testing

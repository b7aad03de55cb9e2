/*
 * Runs a small TCP server for tests: the constructor listens and starts one accepting thread,
 * which gives each connection a thread of its own for the callback. The destructor ends the
 * accepting first, then the conversations, and closes the descriptors last. The mutex guards the
 * lists that the accepting thread fills.
 */
#include "tests/support/LoopbackServer.h"

#include "base/Error.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>

namespace Testing {

LoopbackServer::LoopbackServer(std::function<void(int connection)> converse)
    : m_Converse(std::move(converse)), m_Listener(socket(AF_INET, SOCK_STREAM, 0)) {
    // The port stays zero, so the system picks a free one, and getsockname writes it back here.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    if (m_Listener < 0 || bind(m_Listener, generic, size) != 0 || listen(m_Listener, 8) != 0 ||
        getsockname(m_Listener, generic, &size) != 0) {
        if (m_Listener >= 0) {
            close(m_Listener);
        }
        throw Base::Error("A test server cannot listen on loopback");
    }
    m_Address = "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port));
    m_Acceptor = std::jthread([this] { Accept(); });
}

LoopbackServer::~LoopbackServer() {
    // Shutting a socket down wakes the thread that waits on it.
    shutdown(m_Listener, SHUT_RDWR);
    // After this join no connection can be added, so the lists are complete.
    m_Acceptor.join();
    {
        const std::scoped_lock lock(m_Mutex);
        for (const int connection : m_Connections) {
            shutdown(connection, SHUT_RDWR);
        }
    }
    // Clearing joins the threads, so no descriptor is closed, and its number perhaps reused, while
    // a conversation still holds it.
    m_Conversations.clear();
    for (const int connection : m_Connections) {
        close(connection);
    }
    close(m_Listener);
}

void LoopbackServer::Accept() {
    for (int connection = 0; (connection = accept(m_Listener, nullptr, nullptr)) >= 0;) {
        const std::scoped_lock lock(m_Mutex);
        m_Connections.push_back(connection);
        m_Conversations.emplace_back([this, connection] { m_Converse(connection); });
    }
}

std::string ReadRequestHead(int connection) {
    std::string request;
    std::array<char, 4096> buffer{};
    // A head may come in pieces, so the search covers all that has arrived.
    while (request.find("\r\n\r\n") == std::string::npos) {
        const ssize_t count = recv(connection, buffer.data(), buffer.size(), 0);
        if (count <= 0) {
            return {};
        }
        request.append(buffer.data(), static_cast<std::size_t>(count));
    }
    return request;
}

} // namespace Testing

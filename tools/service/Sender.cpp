#include "tools/service/Sender.h"

#include "tools/service/Poller.h"

#include <sys/sendfile.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <mutex>
#include <optional>
#include <unordered_map>
#include <vector>

namespace Service {
namespace {

/// How long a connection is kept after its reply, to take the rest of a refused body, so that the client reads the
/// reply before the connection is reset.
constexpr auto kLinger = std::chrono::milliseconds(500);
/// Written to one connection before the others get their turn.
constexpr std::size_t kTurn = std::size_t{4} << 20;

void CloseFile(Outgoing& reply) {
    if (reply.file >= 0) {
        ::close(reply.file);
        reply.file = -1;
    }
}

/// Closes with a reset, which tells the client at once and frees what the system holds for a client that reads
/// nothing.
void Abort(Outgoing& reply) {
    const linger reset{.l_onoff = 1, .l_linger = 0};
    setsockopt(reply.socket, SOL_SOCKET, SO_LINGER, &reset, sizeof reset);
    ::close(reply.socket);
    CloseFile(reply);
}

bool Retry(ssize_t result) {
    return result < 0 && errno == EINTR;
}

bool Full(ssize_t result) {
    return result < 0 && (errno == EAGAIN || errno == EWOULDBLOCK);
}

} // namespace

/// The sender's state: the queue of new replies is shared, the rest is its thread's alone.
class Sender::Loop {
public:
    explicit Loop(const Patience& patience) : m_Idle(patience.idle), m_Poll("watch its replies") {}
    ~Loop() {
        for (auto& [socket, connection] : m_Connections) {
            Abort(connection.reply);
        }
        for (Outgoing& reply : m_Incoming) {
            Abort(reply);
        }
    }
    Loop(const Loop&) = delete;
    Loop& operator=(const Loop&) = delete;

    void Post(Outgoing reply) {
        const std::scoped_lock lock(m_Mutex);
        if (m_Stopped || reply.cut) {
            Abort(reply);
            return;
        }
        m_Incoming.push_back(std::move(reply));
        m_Poll.Wake();
    }

    void Stop() {
        const std::scoped_lock lock(m_Mutex);
        m_Stopped = true;
        m_Poll.Wake();
    }

    void Run() {
        for (;;) {
            if (m_Poll.Wait(m_NextSweep, [this](int socket) { Advance(socket); }) && !TakeIncoming()) {
                return;
            }
            if (m_NextSweep && Clock::now() >= *m_NextSweep) {
                Sweep();
            }
        }
    }

private:
    struct Connection {
        Outgoing reply;
        std::size_t sent = 0; ///< Of `reply.bytes`.
        bool lingering = false;
        Clock::time_point deadline;
    };

    /// False once the sender stops.
    bool TakeIncoming() {
        std::vector<Outgoing> incoming;
        {
            const std::scoped_lock lock(m_Mutex);
            if (m_Stopped) {
                return false;
            }
            incoming.swap(m_Incoming);
        }
        for (Outgoing& reply : incoming) {
            const int socket = reply.socket;
            if (!m_Poll.Watch(socket, EPOLLOUT)) {
                Abort(reply);
                continue;
            }
            Connection& connection = m_Connections[socket];
            connection.reply = std::move(reply);
            SetDeadline(connection, Clock::now() + m_Idle);
            Advance(socket);
        }
        return true;
    }

    void Advance(int socket) {
        const auto found = m_Connections.find(socket);
        if (found == m_Connections.end()) {
            return;
        }
        Connection& connection = found->second;
        if (connection.lingering) {
            Drain(socket);
            return;
        }
        Outgoing& reply = connection.reply;
        std::size_t turn = 0;
        while (connection.sent < reply.bytes.size()) {
            const ssize_t sent =
                send(socket, reply.bytes.data() + connection.sent, reply.bytes.size() - connection.sent, MSG_NOSIGNAL);
            if (Retry(sent)) {
                continue;
            }
            if (sent <= 0) {
                return Full(sent) ? Moved(connection, turn) : Close(socket, true);
            }
            connection.sent += static_cast<std::size_t>(sent);
            turn += static_cast<std::size_t>(sent);
        }
        while (reply.length > 0 && turn < kTurn) {
            const ssize_t sent = sendfile(socket, reply.file, &reply.offset, std::min(reply.length, kTurn));
            if (Retry(sent)) {
                continue;
            }
            if (sent <= 0) { // A file that has shrunk, if nothing is wrong with the connection.
                return Full(sent) ? Moved(connection, turn) : Close(socket, true);
            }
            reply.length -= static_cast<std::size_t>(sent);
            turn += static_cast<std::size_t>(sent);
        }
        if (reply.length > 0) {
            Moved(connection, turn);
            return;
        }
        // All is with the system, which delivers it even once the socket is closed.
        CloseFile(reply);
        ::shutdown(socket, SHUT_WR);
        connection.lingering = true;
        SetDeadline(connection, Clock::now() + kLinger);
        m_Poll.Change(socket, EPOLLIN | EPOLLRDHUP);
        Drain(socket);
    }

    void Moved(Connection& connection, std::size_t bytes) {
        if (bytes > 0) {
            connection.deadline = Clock::now() + m_Idle; // Later than before: the next sweep finds it.
        }
    }

    /// Takes what the client still sends, until it closes.
    void Drain(int socket) {
        std::array<char, 16384> ignored{};
        for (;;) {
            const ssize_t received = recv(socket, ignored.data(), ignored.size(), 0);
            if (Retry(received) || received > 0) {
                continue;
            }
            if (!Full(received)) {
                Close(socket, false);
            }
            return;
        }
    }

    void SetDeadline(Connection& connection, Clock::time_point deadline) {
        connection.deadline = deadline;
        EarlierSweep(deadline);
    }

    void Close(int socket, bool cut) {
        const auto found = m_Connections.find(socket);
        if (cut) {
            Abort(found->second.reply);
        } else {
            ::close(socket);
            CloseFile(found->second.reply);
        }
        m_Connections.erase(found);
    }

    void EarlierSweep(Clock::time_point deadline) {
        m_NextSweep = m_NextSweep ? std::min(*m_NextSweep, deadline) : deadline;
    }

    void Sweep() {
        const auto now = Clock::now();
        m_NextSweep.reset();
        std::vector<std::pair<int, bool>> due;
        for (const auto& [socket, connection] : m_Connections) {
            if (connection.deadline <= now) {
                due.emplace_back(socket, !connection.lingering);
            } else {
                EarlierSweep(connection.deadline);
            }
        }
        for (const auto& [socket, cut] : due) {
            Close(socket, cut);
        }
    }

    std::chrono::milliseconds m_Idle;
    Poller m_Poll;
    std::mutex m_Mutex;
    std::vector<Outgoing> m_Incoming;
    bool m_Stopped = false;
    std::unordered_map<int, Connection> m_Connections;
    /// The earliest deadline, when connections are looked over; none while none has one.
    std::optional<Clock::time_point> m_NextSweep;
};

Sender::Sender(const Patience& patience)
    : m_Loop(std::make_unique<Loop>(patience)), m_Thread([this] { m_Loop->Run(); }) {}

Sender::~Sender() {
    m_Loop->Stop();
    m_Thread.join();
}

void Sender::Send(Outgoing reply) {
    m_Loop->Post(std::move(reply));
}

} // namespace Service

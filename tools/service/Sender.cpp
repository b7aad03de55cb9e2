#include "tools/service/Sender.h"

#include "tools/service/Connections.h"
#include "tools/service/Poller.h"

#include <linux/sockios.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/ioctl.h>
#include <sys/sendfile.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <mutex>
#include <optional>
#include <unordered_map>
#include <vector>

namespace Service {
namespace {

/// How long a connection is kept once its client has taken all of its reply, to take the rest of a refused body, so
/// that the client reads the reply before the connection is reset.
constexpr auto kLinger = std::chrono::milliseconds(500);
/// Written to one connection before the others get their turn.
constexpr std::size_t kTurn = std::size_t{4} << 20;
/// How often the sender looks at how much each client has taken.
constexpr auto kLook = std::chrono::milliseconds(200);
/// The bytes of a reply that the system holds for a connection and has not yet sent. Only below this does a socket
/// report room for more, so that a client that reads slowly holds little of the system's memory.
constexpr int kUnsent = 128 << 10;
/// The slowest reader, in bytes a second, that still gets its reply whole.
constexpr std::size_t kSlowestPace = std::size_t{8} << 10;
/// The most that a client's system is trusted to hold unread for it: a little more than the largest receive buffer that
/// a common system grows for a connection (6 MiB on Linux). A client that takes nothing holds its connection at most
/// that long at the slowest pace, 17 minutes, and only once its system has taken so much.
constexpr std::size_t kMostHeld = std::size_t{8} << 20;

void CloseFile(Outgoing& reply) {
    if (reply.file >= 0) {
        ::close(reply.file);
        reply.file = -1;
    }
}

/// Closes with a reset, which tells the client at once and frees what the system holds for a client that reads
/// nothing.
void Abort(Outgoing& reply) {
    Connections::Close(reply.socket, true);
    CloseFile(reply);
}

bool Retry(ssize_t result) {
    return result < 0 && errno == EINTR;
}

bool Full(ssize_t result) {
    return result < 0 && (errno == EAGAIN || errno == EWOULDBLOCK);
}

/// The bytes written to the socket that the client's system has not yet acknowledged, sent or not; none if the socket
/// cannot say.
std::optional<std::size_t> Unacknowledged(int socket) {
    int bytes = 0;
    if (ioctl(socket, SIOCOUTQ, &bytes) != 0 || bytes < 0) {
        return std::nullopt;
    }
    return static_cast<std::size_t>(bytes);
}

/// When a client that takes nothing more of its reply is cut off. The client's system takes a reply ahead of the
/// client, into its receive buffer, and acknowledges more only once the client has read much of that: over loopback,
/// whose segments are of 64 KiB, a client that reads 8 KiB a second through a receive buffer of 128 KiB is heard from
/// every 8 to 16 seconds, and one whose system has grown its buffer to 2 MiB, reading 20 KiB a second, 78 seconds
/// apart. So a client may take nothing for `idle` beyond the time that a reader at the slowest pace
/// would need to read all that its system has taken, counting no more than `kMostHeld` as held unread.
class Uptake {
public:
    Uptake(Clock::time_point start, std::chrono::milliseconds idle) : m_ReadBy(start), m_Idle(idle) {}

    /// The client's system has acknowledged `bytes` more by `now`.
    void Took(std::size_t bytes, Clock::time_point now) {
        m_ReadBy = std::min(std::max(m_ReadBy, now) + TimeToRead(bytes), now + TimeToRead(kMostHeld));
    }

    [[nodiscard]] Clock::time_point Deadline() const { return m_ReadBy + m_Idle; }

private:
    static Clock::duration TimeToRead(std::size_t bytes) {
        return std::chrono::microseconds(std::min(bytes, kMostHeld) * 1'000'000 / kSlowestPace);
    }

    /// When a reader at the slowest pace would have read all that its system has acknowledged.
    Clock::time_point m_ReadBy;
    std::chrono::milliseconds m_Idle;
};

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
            if (m_Poll.Wait(m_NextLook, [this](int socket) { Advance(socket); }) && !TakeIncoming()) {
                return;
            }
            if (m_NextLook && Clock::now() >= *m_NextLook) {
                Look();
            }
        }
    }

private:
    struct Connection {
        Connection(Outgoing taken, std::size_t unacknowledgedBefore, Uptake uptake)
            : reply(std::move(taken)),
              unacknowledged(unacknowledgedBefore),
              uptake(uptake),
              deadline(uptake.Deadline()) {}

        Outgoing reply;
        std::size_t sent = 0; ///< Of `reply.bytes`.
        /// What the client's system had not yet acknowledged at the last look, and what has been written since.
        std::size_t unacknowledged;
        std::size_t written = 0;
        Uptake uptake;
        Clock::time_point deadline;
        bool lingering = false; ///< All of the reply is with the system, which is told that no more follows.
        bool taken = false;     ///< Lingering, and the client's system has acknowledged all of the reply.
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
            setsockopt(socket, IPPROTO_TCP, TCP_NOTSENT_LOWAT, &kUnsent, sizeof kUnsent);
            const auto now = Clock::now();
            m_Connections.try_emplace(socket, std::move(reply), Unacknowledged(socket).value_or(0),
                                      Uptake(now, m_Idle));
            if (!m_NextLook) {
                m_NextLook = now + kLook;
            }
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
                return Full(sent) ? void() : Close(socket, true);
            }
            connection.sent += static_cast<std::size_t>(sent);
            connection.written += static_cast<std::size_t>(sent);
            turn += static_cast<std::size_t>(sent);
        }
        while (reply.length > 0 && turn < kTurn) {
            const ssize_t sent = sendfile(socket, reply.file, &reply.offset, std::min(reply.length, kTurn));
            if (Retry(sent)) {
                continue;
            }
            if (sent <= 0) { // A file that has shrunk, if nothing is wrong with the connection.
                return Full(sent) ? void() : Close(socket, true);
            }
            reply.length -= static_cast<std::size_t>(sent);
            connection.written += static_cast<std::size_t>(sent);
            turn += static_cast<std::size_t>(sent);
        }
        if (reply.length > 0) {
            return; // The socket is still ready: the others get their turn first.
        }
        // All is with the system, which delivers it even once the socket is closed.
        CloseFile(reply);
        if (::shutdown(socket, SHUT_WR) == 0) {
            ++connection.written; // The end of the reply takes a place of its own in what the client acknowledges.
        }
        connection.lingering = true;
        m_Poll.Change(socket, EPOLLIN | EPOLLRDHUP);
        Drain(socket);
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

    void Close(int socket, bool cut) {
        const auto found = m_Connections.find(socket);
        if (cut) {
            Abort(found->second.reply);
        } else {
            Connections::Close(socket);
            CloseFile(found->second.reply);
        }
        m_Connections.erase(found);
    }

    /// Counts what each client has taken since the last look, and lets go of those whose time is up.
    void Look() {
        const auto now = Clock::now();
        std::vector<std::pair<int, bool>> due;
        for (auto& [socket, connection] : m_Connections) {
            if (!connection.taken) {
                Count(socket, connection, now);
            }
            if (connection.deadline <= now) {
                due.emplace_back(socket, !connection.taken);
            }
        }
        for (const auto& [socket, cut] : due) {
            Close(socket, cut);
        }
        m_NextLook = m_Connections.empty() ? std::nullopt : std::optional(now + kLook);
    }

    static void Count(int socket, Connection& connection, Clock::time_point now) {
        const std::optional<std::size_t> unacknowledged = Unacknowledged(socket);
        if (!unacknowledged) {
            return;
        }
        const std::size_t before = connection.unacknowledged + connection.written;
        connection.unacknowledged = *unacknowledged;
        connection.written = 0;
        if (*unacknowledged < before) {
            connection.uptake.Took(before - *unacknowledged, now);
            connection.deadline = connection.uptake.Deadline();
        }
        if (connection.lingering && *unacknowledged == 0) {
            connection.taken = true;
            connection.deadline = now + kLinger;
        }
    }

    std::chrono::milliseconds m_Idle;
    Poller m_Poll;
    std::mutex m_Mutex;
    std::vector<Outgoing> m_Incoming;
    bool m_Stopped = false;
    std::unordered_map<int, Connection> m_Connections;
    /// When the connections are next looked at; none while there are none.
    std::optional<Clock::time_point> m_NextLook;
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

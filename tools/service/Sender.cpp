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
#include <atomic>
#include <cerrno>
#include <condition_variable>
#include <cstdint>
#include <limits>
#include <mutex>
#include <optional>
#include <set>
#include <unordered_map>
#include <utility>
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

/// Signed, as Connections counts: the files that replies hold, from the sender's taking them to their closing.
std::atomic<long> g_FilesOpen{0};

void CloseFile(Outgoing& reply) {
    if (reply.file >= 0) {
        ::close(reply.file);
        reply.file = -1;
        g_FilesOpen.fetch_sub(1, std::memory_order_relaxed);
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
        if (reply.file >= 0) {
            g_FilesOpen.fetch_add(1, std::memory_order_relaxed);
        }
        const std::scoped_lock lock(m_Mutex);
        if (m_Stopped || reply.cut) {
            Abort(reply);
            return;
        }
        m_Incoming.push_back(std::move(reply));
        m_Held.fetch_add(1, std::memory_order_relaxed);
        m_Poll.Wake();
    }

    void Stop() {
        const std::scoped_lock lock(m_Mutex);
        m_Stopped = true;
        m_Answered.notify_all();
        m_Poll.Wake();
    }

    [[nodiscard]] std::size_t Held() const { return m_Held.load(std::memory_order_relaxed); }

    [[nodiscard]] std::optional<Clock::time_point> Stalest() const {
        const Clock::rep stalest = m_Stalest.load(std::memory_order_relaxed);
        return stalest == kNoneHeld ? std::nullopt : std::optional(Clock::time_point(Clock::duration(stalest)));
    }

    /// On the asking thread: one give-up at a time is asked for, and answered on the sender's.
    bool GiveUp(Clock::time_point before) {
        const std::scoped_lock asking(m_Asking);
        std::unique_lock lock(m_Mutex);
        if (m_Stopped) {
            return false;
        }
        m_GiveUpBefore = before;
        m_GivenUp.reset();
        m_Poll.Wake();
        m_Answered.wait(lock, [this] { return m_GivenUp.has_value() || m_Stopped; });
        m_GiveUpBefore.reset();
        return m_GivenUp.value_or(false);
    }

    void Run() {
        for (;;) {
            if (m_Poll.Wait(m_NextLook, [this](int socket) { Advance(socket); })) {
                if (!TakeIncoming()) {
                    return;
                }
                AnswerGiveUp();
            }
            if (m_NextLook && Clock::now() >= *m_NextLook) {
                Look();
            }
        }
    }

private:
    /// Stalest() while no connection is held.
    static constexpr Clock::rep kNoneHeld = std::numeric_limits<Clock::rep>::max();

    struct Connection {
        Connection(Outgoing taken, std::size_t unacknowledgedBefore, Uptake uptake, Clock::time_point now,
                   std::uint64_t order)
            : reply(std::move(taken)),
              unacknowledged(unacknowledgedBefore),
              uptake(uptake),
              deadline(uptake.Deadline()),
              progress{now, order} {}

        Outgoing reply;
        std::size_t sent = 0; ///< Of `reply.bytes`.
        /// What the client's system had not yet acknowledged at the last look, and what has been written since.
        std::size_t unacknowledged;
        std::size_t written = 0;
        Uptake uptake;
        Clock::time_point deadline;
        /// When the client's system last acknowledged more, or the reply was taken in; then the order of taking in.
        std::pair<Clock::time_point, std::uint64_t> progress;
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
                m_Held.fetch_sub(1, std::memory_order_relaxed);
                continue;
            }
            setsockopt(socket, IPPROTO_TCP, TCP_NOTSENT_LOWAT, &kUnsent, sizeof kUnsent);
            const auto now = Clock::now();
            const std::uint64_t order = ++m_TakenIn;
            m_Connections.try_emplace(socket, std::move(reply), Unacknowledged(socket).value_or(0), Uptake(now, m_Idle),
                                      now, order);
            m_ByProgress.emplace(std::pair(now, order), socket);
            PublishStalest();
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
        m_ByProgress.erase({found->second.progress, socket});
        m_Connections.erase(found);
        m_Held.fetch_sub(1, std::memory_order_relaxed);
        PublishStalest();
    }

    void Progressed(int socket, Connection& connection, Clock::time_point now) {
        m_ByProgress.erase({connection.progress, socket});
        connection.progress.first = now;
        m_ByProgress.emplace(connection.progress, socket);
        PublishStalest();
    }

    void PublishStalest() {
        m_Stalest.store(m_ByProgress.empty() ? kNoneHeld : m_ByProgress.begin()->first.first.time_since_epoch().count(),
                        std::memory_order_relaxed);
    }

    /// Gives up the stalest connection if a give-up is asked for and it has made no progress since the time asked.
    void AnswerGiveUp() {
        std::optional<Clock::time_point> before;
        {
            const std::scoped_lock lock(m_Mutex);
            if (!m_GiveUpBefore || m_GivenUp) {
                return;
            }
            before = m_GiveUpBefore;
        }
        const bool givenUp = !m_ByProgress.empty() && m_ByProgress.begin()->first.first < *before;
        if (givenUp) {
            Close(m_ByProgress.begin()->second, true);
        }
        const std::scoped_lock lock(m_Mutex);
        m_GivenUp = givenUp;
        m_Answered.notify_all();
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

    void Count(int socket, Connection& connection, Clock::time_point now) {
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
            Progressed(socket, connection, now);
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
    /// A give-up asked for, and its answer, guarded by m_Mutex; m_Asking lets one asker in at a time.
    std::mutex m_Asking;
    std::optional<Clock::time_point> m_GiveUpBefore;
    std::optional<bool> m_GivenUp;
    std::condition_variable m_Answered;
    /// Kept by the sender for the gate, which reads them on its own thread.
    std::atomic<std::size_t> m_Held{0};
    std::atomic<Clock::rep> m_Stalest{kNoneHeld};
    std::unordered_map<int, Connection> m_Connections;
    /// The connections by their last progress, stalest first, and of those alike the one taken in first.
    std::set<std::pair<std::pair<Clock::time_point, std::uint64_t>, int>> m_ByProgress;
    std::uint64_t m_TakenIn = 0;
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

std::size_t Sender::Held() const {
    return m_Loop->Held();
}

std::optional<Clock::time_point> Sender::Stalest() const {
    return m_Loop->Stalest();
}

bool Sender::GiveUp(Clock::time_point before) {
    return m_Loop->GiveUp(before);
}

std::size_t Sender::FilesOpen() {
    return static_cast<std::size_t>(std::max(0L, g_FilesOpen.load(std::memory_order_relaxed)));
}

} // namespace Service

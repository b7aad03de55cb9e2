#include "tools/service/Gate.h"

#include "base/Error.h"
#include "base/Text.h"
#include "tools/service/Poller.h"

#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <deque>
#include <optional>
#include <ranges>
#include <unordered_map>
#include <vector>

namespace Service {
namespace {

/// Far more than the app and the release tool ever hold open; each waiting connection costs a descriptor and its head.
constexpr std::size_t kMaxWaiting = 16384;
/// A head that has not ended by then is handed on as it is, for the HTTP library to refuse.
constexpr std::size_t kMaxHead = std::size_t{16} << 10;
/// The largest body read with the head: a signed call's.
constexpr std::size_t kMaxHeldBody = std::size_t{64} << 10;
/// How long accepting rests when the process is out of descriptors and the gate holds none to give up.
constexpr auto kRest = std::chrono::milliseconds(100);
constexpr std::size_t kChunk = std::size_t{16} << 10;
constexpr std::string_view kLineEnd = "\r\n";
constexpr std::string_view kHeadEnd = "\r\n\r\n";

/// Calls `visit(name, value, offsetOfName)` for each header line of a head that ends at `end`.
template <typename Visit>
void ForEachHeader(std::string_view head, std::size_t end, const Visit& visit) {
    for (std::size_t line = head.find(kLineEnd) + kLineEnd.size(); line < end + kLineEnd.size();) {
        const std::size_t lineEnd = head.find(kLineEnd, line);
        const std::string_view text = head.substr(line, lineEnd - line);
        const std::size_t colon = text.find(':');
        if (colon != std::string_view::npos) {
            visit(text.substr(0, colon), Base::Text::Trim(text.substr(colon + 1), " \t"), line);
        }
        line = lineEnd + kLineEnd.size();
    }
}

/// How many bytes the whole request takes, if the gate is to hold its body; nullopt if a worker is to read it.
std::optional<std::size_t> HeldLength(std::string_view received, std::size_t end) {
    std::size_t body = 0;
    bool held = true;
    ForEachHeader(received, end, [&](std::string_view name, std::string_view value, std::size_t) {
        if (Base::Text::EqualsIgnoringCase(name, "Content-Length")) {
            const std::optional<std::size_t> length =
                value.starts_with('+') ? std::nullopt : Base::Text::Parse<std::size_t>(value);
            body = length.value_or(0);
            held = held && length && *length <= kMaxHeldBody;
        } else if (Base::Text::EqualsIgnoringCase(name, "Transfer-Encoding") ||
                   Base::Text::EqualsIgnoringCase(name, "Expect")) {
            held = false; // A body of unknown length, or a client that waits to be asked for it.
        }
    });
    return held ? std::optional(end + kHeadEnd.size() + body) : std::nullopt;
}

void RenameRanges(std::string& received, std::size_t end) {
    std::vector<std::size_t> offsets;
    ForEachHeader(received, end, [&](std::string_view name, std::string_view, std::size_t offset) {
        if (Base::Text::EqualsIgnoringCase(name, "Range")) {
            offsets.push_back(offset);
        }
    });
    for (const std::size_t offset : std::views::reverse(offsets)) { // The last first, as those after one move along.
        received.replace(offset, std::string_view("Range").size(), kSentRange);
    }
}

} // namespace

/// The gate's state, used by its thread alone after construction.
class Gate::Loop {
public:
    Loop(int listening, const Patience& patience, Handler handler)
        : m_Listening(listening), m_Patience(patience), m_Handler(std::move(handler)), m_Poll("watch its connections") {
        if (!Watch(m_Listening)) {
            throw Base::Error("The service cannot watch its connections: out of descriptors");
        }
    }
    ~Loop() {
        for (const auto& [socket, waiting] : m_Waiting) {
            ::close(socket);
        }
    }
    Loop(const Loop&) = delete;
    Loop& operator=(const Loop&) = delete;

    /// Any thread.
    void Stop() const { m_Poll.Wake(); }

    void Run() {
        const auto ready = [this](int socket) {
            if (socket == m_Listening) {
                AcceptAll();
            } else {
                Read(socket);
            }
        };
        while (!m_Poll.Wait(NextDeadline(), ready)) {
            Expire();
        }
    }

private:
    struct Waiting {
        std::uint64_t serial = 0;
        std::string received;
        /// Of the whole request, once its head has come and its body is small enough to hold.
        std::optional<std::size_t> length;
    };
    struct Deadline {
        Clock::time_point at;
        int socket;
        std::uint64_t serial;
    };

    [[nodiscard]] bool Watch(int socket) const { return m_Poll.Watch(socket, EPOLLIN); }

    void AcceptAll() {
        for (std::size_t taken = 0; taken < 256; ++taken) {
            const int socket = accept4(m_Listening, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
            if (socket >= 0) {
                if (m_Waiting.size() >= kMaxWaiting) {
                    DropOldest();
                }
                Admit(socket);
                continue;
            }
            if (errno == EINTR || errno == ECONNABORTED) {
                continue;
            }
            if (errno == EMFILE || errno == ENFILE || errno == ENOBUFS || errno == ENOMEM) {
                // The one that has waited longest makes room for the one that has just come.
                if (DropOldest()) {
                    continue;
                }
                Rest();
            }
            return;
        }
    }

    void Admit(int socket) {
        if (!Watch(socket)) {
            ::close(socket);
            return;
        }
        const std::uint64_t serial = ++m_Serial;
        m_Waiting[socket] = Waiting{.serial = serial, .received = {}, .length = std::nullopt};
        m_Deadlines.push_back({Clock::now() + m_Patience.head, socket, serial});
    }

    void Read(int socket) {
        const auto found = m_Waiting.find(socket);
        if (found == m_Waiting.end()) {
            return;
        }
        Waiting& waiting = found->second;
        std::array<char, kChunk> chunk{};
        for (;;) {
            const ssize_t received = recv(socket, chunk.data(), chunk.size(), 0);
            if (received < 0 && errno == EINTR) {
                continue;
            }
            if (received < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
                return;
            }
            if (received <= 0) {
                Drop(socket); // Gone before its request came.
                return;
            }
            const std::size_t searchFrom = waiting.received.size() >= 3 ? waiting.received.size() - 3 : 0;
            waiting.received.append(chunk.data(), static_cast<std::size_t>(received));
            if (!waiting.length) {
                const std::size_t end = waiting.received.find(kHeadEnd, searchFrom);
                if (end == std::string::npos) {
                    if (waiting.received.size() > kMaxHead) {
                        HandOn(socket, std::string::npos, true);
                        return;
                    }
                    continue;
                }
                waiting.length = HeldLength(waiting.received, end);
                if (!waiting.length) {
                    HandOn(socket, end, false);
                    return;
                }
            }
            if (waiting.received.size() >= *waiting.length) {
                HandOn(socket, waiting.received.find(kHeadEnd), true);
                return;
            }
        }
    }

    void HandOn(int socket, std::size_t headEnd, bool whole) {
        const auto found = m_Waiting.find(socket);
        Arrival arrival{.socket = socket, .received = std::move(found->second.received), .whole = whole};
        m_Waiting.erase(found);
        m_Poll.Forget(socket);
        if (headEnd != std::string::npos) {
            RenameRanges(arrival.received, headEnd);
        }
        m_Handler(std::move(arrival));
    }

    void Drop(int socket) {
        m_Waiting.erase(socket);
        ::close(socket); // Which also takes it out of the epoll set.
    }

    /// The deadline at the front, once those of connections handed on or dropped are gone.
    const Deadline* Oldest() {
        while (!m_Deadlines.empty()) {
            const Deadline& front = m_Deadlines.front();
            const auto found = m_Waiting.find(front.socket);
            if (found != m_Waiting.end() && found->second.serial == front.serial) {
                return &front;
            }
            m_Deadlines.pop_front();
        }
        return nullptr;
    }

    bool DropOldest() {
        const Deadline* oldest = Oldest();
        if (oldest == nullptr) {
            return false;
        }
        Drop(oldest->socket);
        m_Deadlines.pop_front();
        return true;
    }

    void Expire() {
        const auto now = Clock::now();
        for (const Deadline* oldest = Oldest(); oldest != nullptr && oldest->at <= now; oldest = Oldest()) {
            DropOldest();
        }
        if (m_Resting && now >= m_RestEnd) {
            m_Resting = !Watch(m_Listening);
        }
    }

    /// Stops accepting for a while: the listening socket would wake the loop at once again.
    void Rest() {
        m_Poll.Forget(m_Listening);
        m_Resting = true;
        m_RestEnd = Clock::now() + kRest;
    }

    /// The nearest deadline, or none.
    std::optional<Clock::time_point> NextDeadline() {
        std::optional<Clock::time_point> next;
        if (const Deadline* oldest = Oldest()) {
            next = oldest->at;
        }
        if (m_Resting) {
            next = next ? std::min(*next, m_RestEnd) : m_RestEnd;
        }
        return next;
    }

    int m_Listening;
    Patience m_Patience;
    Handler m_Handler;
    Poller m_Poll;
    std::unordered_map<int, Waiting> m_Waiting;
    /// In the order of accepting, which is the order of the deadlines; stale ones are skipped.
    std::deque<Deadline> m_Deadlines;
    std::uint64_t m_Serial = 0;
    bool m_Resting = false;
    Clock::time_point m_RestEnd;
};

Gate::Gate(int listening, const Patience& patience, Handler handler)
    : m_Loop(std::make_unique<Loop>(listening, patience, std::move(handler))), m_Thread([this] { m_Loop->Run(); }) {}

Gate::~Gate() {
    m_Loop->Stop();
    m_Thread.join();
}

} // namespace Service

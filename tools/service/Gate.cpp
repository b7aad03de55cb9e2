#include "tools/service/Gate.h"

#include "base/Error.h"
#include "tools/service/Connections.h"
#include "tools/service/DescriptorReserve.h"
#include "tools/service/FormStart.h"
#include "tools/service/Poller.h"

#include <fmt/core.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <deque>
#include <memory>
#include <optional>
#include <unordered_map>

namespace Service {
namespace {

/// How long accepting rests when there is no room for a new connection and none can be made: it waits in the system's
/// queue meanwhile.
constexpr auto kRest = std::chrono::milliseconds(100);
/// The most connections accepted at once, before the others that are ready are read.
constexpr std::size_t kAcceptsAtOnce = 256;
constexpr std::size_t kChunk = std::size_t{16} << 10;
constexpr std::string_view kHeadEnd = "\r\n\r\n";
constexpr std::string_view kContinue = "HTTP/1.1 100 Continue\r\n\r\n";

bool IsOutOfDescriptors(int error) {
    return error == EMFILE || error == ENFILE || error == ENOBUFS || error == ENOMEM;
}

} // namespace

/// The gate's state, used by its thread alone after construction.
class Gate::Loop {
public:
    Loop(int listening, const Patience& patience, HeldBytes& held, Sender& sender, Handler handler)
        : m_Listening(listening),
          m_Patience(patience),
          m_Held(held),
          m_Sender(sender),
          m_Handler(std::move(handler)),
          m_Poll("watch its connections") {
        if (!Watch(m_Listening)) {
            throw Base::Error("The service cannot watch its connections: out of descriptors");
        }
    }
    ~Loop() {
        for (const auto& [socket, waiting] : m_Waiting) {
            Connections::Close(socket);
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
                KeepWithinBytes(); // Which a request handed on may have passed too, as an upload's form counts on.
            }
        };
        while (!m_Poll.Wait(NextDeadline(), ready)) {
            Expire();
            m_Held.Trim();
        }
    }

private:
    struct Waiting {
        std::uint64_t serial = 0;
        std::string received;
        /// Where the head's blank line begins, once it has come.
        std::size_t headEnd = std::string::npos;
        /// Of the whole request, once its head has come.
        std::size_t length = 0;
        /// An upload's form, read up to its file.
        std::unique_ptr<FormStart> form;
        /// The bytes counted against the gate's bound for it.
        std::size_t held = 0;
    };
    struct Accepted {
        Clock::time_point at;
        int socket;
        std::uint64_t serial;
    };
    /// What became of a connection that was read.
    enum class Outcome { Waits, HandedOn, Closed };

    [[nodiscard]] bool Watch(int socket) const { return m_Poll.Watch(socket, EPOLLIN); }

    // Admission: every rule of who is let in, and who is closed to make room, is in the functions below.
    //
    // - Descriptors: a connection is accepted only while, with it, DescriptorReserve stays free for the files that
    //   workers open. The gate never takes the reserve: with no room to be made it rests, and new connections wait in
    //   the system's queue. One that is accepted on a count that fell short is closed at once.
    // - Connections: those that wait here and those that the sender holds are, together, at most `Patience::waiting`.
    // - Bytes: those that wait here, with the requests handed on that count in HeldBytes, hold at most
    //   `Patience::held` bytes, beyond what the last read of one added (a head, a small body or the start of a form: a
    //   few tens of KiB at most). The gate's are counted in Count, Forget and Drop alone, and the bound is kept in
    //   KeepWithinBytes.
    // - Room for a connection is made by closing the one, of the gate's and the sender's, that has made no progress for
    //   the longest: the gate's by when it was accepted, the sender's by when its client last took something. Bytes are
    //   the gate's alone, so for them only the gate's are closed, the one accepted first.
    // - A waiting connection is read before it is closed, to make room or at its deadline: one whose request has come
    //   whole is handed on, never closed.

    /// Accepts what has come, while there is room for it or room can be made.
    void AcceptAll() {
        for (std::size_t count = 0; count < kAcceptsAtOnce; ++count) {
            if (!HasRoom(1)) {
                if (!IsPending()) {
                    return;
                }
                if (!MakeRoom(1)) {
                    Rest();
                    return;
                }
            }
            const int socket = Connections::Accept(m_Listening);
            if (socket < 0) {
                const int error = errno;
                if (error == EINTR || error == ECONNABORTED) {
                    continue;
                }
                if (!IsOutOfDescriptors(error) || !IsPending()) {
                    return; // None has come: the system finds no descriptor before it looks for a connection.
                }
                // More are taken than were counted.
                m_Reserve.Recount();
                if (!CloseStalest()) {
                    Rest();
                    return;
                }
                continue;
            }
            if (!m_Reserve.KeepsWith(socket) && !MakeRoom(0)) {
                Connections::Close(socket, true);
                Rest();
                return;
            }
            Admit(socket);
        }
    }

    /// Whether `more` connections may be accepted.
    [[nodiscard]] bool HasRoom(std::size_t more) {
        return m_Waiting.size() + m_Sender.Held() + more <= m_Patience.waiting && m_Reserve.Keeps(more);
    }

    /// Closes connections until `more` may be accepted; false if none is left to close first.
    bool MakeRoom(std::size_t more) {
        while (!HasRoom(more)) {
            if (!CloseStalest()) {
                return false;
            }
        }
        return true;
    }

    /// Closes the connection that has made no progress for the longest, of the gate's and the sender's. False if there
    /// was none to close.
    bool CloseStalest() {
        for (;;) {
            const Accepted* oldest = Oldest();
            const Clock::time_point accepted = oldest != nullptr ? oldest->at : Clock::now();
            const std::optional<Clock::time_point> stalest = m_Sender.Stalest();
            if (stalest && *stalest < accepted && m_Sender.GiveUp(accepted)) {
                return true;
            }
            if (oldest == nullptr) {
                return false;
            }
            if (Shed(oldest->socket) == Outcome::Closed) {
                return true;
            }
        }
    }

    /// Closes the oldest waiting connections, or hands them on, until no more bytes are held than the bound.
    void KeepWithinBytes() {
        while (m_Held.IsOver()) {
            const Accepted* oldest = Oldest();
            if (oldest == nullptr) {
                return;
            }
            Shed(oldest->socket);
        }
    }

    /// Closes the connections whose time for their heads is up, unless their requests have come whole.
    void Expire() {
        const auto now = Clock::now();
        for (const Accepted* oldest = Oldest(); oldest != nullptr && oldest->at + m_Patience.head <= now;
             oldest = Oldest()) {
            Shed(oldest->socket);
        }
        if (m_Resting && now >= m_RestEnd) {
            m_Resting = !Watch(m_Listening);
        }
    }

    /// Reads what the connection has sent, and closes it unless its request has come whole, which is handed on.
    Outcome Shed(int socket) {
        const Outcome outcome = Read(socket);
        if (outcome == Outcome::Waits) {
            Drop(socket);
            return Outcome::Closed;
        }
        return outcome;
    }

    // The rest reads requests, and knows nothing of the bounds.

    [[nodiscard]] bool IsPending() const {
        pollfd listening{.fd = m_Listening, .events = POLLIN, .revents = 0};
        return poll(&listening, 1, 0) > 0;
    }

    void Admit(int socket) {
        if (!Watch(socket)) {
            Connections::Close(socket);
            return;
        }
        const std::uint64_t serial = ++m_Serial;
        m_Waiting[socket] = Waiting{.serial = serial};
        m_Accepted.push_back({Clock::now(), socket, serial});
        Read(socket); // A request that came with its connection is handed on at once.
        KeepWithinBytes();
    }

    /// Reads all that has come, which is never more than a head and what the gate holds after it, as the connection is
    /// handed on or refused once those have come.
    Outcome Read(int socket) {
        const auto found = m_Waiting.find(socket);
        if (found == m_Waiting.end()) {
            return Outcome::Closed;
        }
        std::array<char, kChunk> chunk{};
        for (;;) {
            const ssize_t received = recv(socket, chunk.data(), chunk.size(), 0);
            if (received < 0 && errno == EINTR) {
                continue;
            }
            if (received < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
                return Outcome::Waits;
            }
            if (received <= 0) {
                Drop(socket); // Gone before its request came.
                return Outcome::Closed;
            }
            const Outcome outcome = Take(socket, found->second, {chunk.data(), static_cast<std::size_t>(received)});
            if (outcome != Outcome::Waits) {
                return outcome;
            }
        }
    }

    /// Adds what came to what the connection has sent, and hands it on once the gate has all it holds of it.
    Outcome Take(int socket, Waiting& waiting, std::string_view piece) {
        const std::size_t searchFrom = waiting.received.size() >= 3 ? waiting.received.size() - 3 : 0;
        waiting.received.append(piece);
        if (waiting.headEnd == std::string::npos) {
            const std::size_t end = waiting.received.find(kHeadEnd, searchFrom);
            if (end == std::string::npos) {
                // A head that the HTTP library would end elsewhere, as at two bare LFs, never ends here: it is refused
                // as soon as it shows what it is.
                if (std::optional<Refused> refused = CheckHeadBytes(waiting.received, searchFrom)) {
                    return Refuse(socket, std::move(*refused));
                }
            }
            if (end > kMaxHead) { // As npos is, while the head has not ended.
                if (waiting.received.size() <= kMaxHead) {
                    Count(waiting);
                    return Outcome::Waits;
                }
                return Refuse(socket, {400, fmt::format("the head is longer than {} KiB", kMaxHead >> 10)});
            }
            if (const std::optional<Outcome> ended = BeginBody(socket, waiting, end)) {
                return *ended;
            }
        } else if (waiting.form != nullptr) {
            waiting.form->Feed(piece);
        }
        if (waiting.received.size() >= waiting.length) {
            return HandOn(socket, true);
        }
        if (waiting.form != nullptr && waiting.form->IsDone()) {
            return HandOn(socket, false);
        }
        Count(waiting);
        return Outcome::Waits;
    }

    /// Reads the head that ends at `end`; what became of the connection if it was refused or closed.
    std::optional<Outcome> BeginBody(int socket, Waiting& waiting, std::size_t end) {
        std::variant<RequestHead, Refused> read =
            ReadRequestHead(std::string_view(waiting.received).substr(0, end + 2));
        if (Refused* refused = std::get_if<Refused>(&read)) {
            return Refuse(socket, std::move(*refused));
        }
        const RequestHead& head = std::get<RequestHead>(read);
        if (head.expectLine) {
            // The client waits to be asked for the body, which the gate is to hold: it asks at once, and the line goes
            // so that the HTTP library does not ask again.
            if (send(socket, kContinue.data(), kContinue.size(), MSG_NOSIGNAL) != std::ssize(kContinue)) {
                Drop(socket);
                return Outcome::Closed;
            }
            waiting.received.erase(head.expectLine->first, head.expectLine->second);
            end -= head.expectLine->second;
        }
        waiting.headEnd = end;
        waiting.length = end + kHeadEnd.size() + head.bodyLength;
        if (head.isUpload) {
            waiting.form = std::make_unique<FormStart>(head.contentType);
            waiting.form->Feed(std::string_view(waiting.received).substr(end + kHeadEnd.size()));
        }
        return std::nullopt;
    }

    Outcome HandOn(int socket, bool whole) {
        const auto found = m_Waiting.find(socket);
        Waiting& waiting = found->second;
        Arrival arrival{.socket = socket, .received = std::move(waiting.received), .whole = whole};
        if (waiting.form != nullptr && waiting.form->HasFile()) {
            arrival.upload = FormFields{.key = waiting.form->Key(), .token = waiting.form->Token()};
        }
        RenameRanges(arrival.received, waiting.headEnd);
        Forget(found);
        m_Handler(std::move(arrival));
        return Outcome::HandedOn;
    }

    /// Hands on the refusal alone: nothing of the request is to be read.
    Outcome Refuse(int socket, Refused refused) {
        Forget(m_Waiting.find(socket));
        m_Handler(Arrival{.socket = socket, .whole = true, .refused = std::move(refused)});
        return Outcome::HandedOn;
    }

    void Forget(std::unordered_map<int, Waiting>::iterator found) {
        m_Held.Change(found->second.held, 0);
        m_Poll.Forget(found->first);
        m_Waiting.erase(found);
    }

    void Drop(int socket) {
        const auto found = m_Waiting.find(socket);
        m_Held.Change(found->second.held, 0);
        m_Waiting.erase(found);
        Connections::Close(socket); // Which also takes it out of the epoll set.
    }

    void Count(Waiting& waiting) {
        const std::size_t held =
            waiting.received.capacity() + (waiting.form != nullptr ? waiting.form->Held() : std::size_t{0});
        m_Held.Change(waiting.held, held);
        waiting.held = held;
    }

    [[nodiscard]] bool IsWaiting(int socket, std::uint64_t serial) const {
        const auto found = m_Waiting.find(socket);
        return found != m_Waiting.end() && found->second.serial == serial;
    }

    /// The connection that has waited longest, once those handed on or dropped are gone from the front.
    const Accepted* Oldest() {
        while (!m_Accepted.empty()) {
            const Accepted& front = m_Accepted.front();
            if (IsWaiting(front.socket, front.serial)) {
                return &front;
            }
            m_Accepted.pop_front();
        }
        return nullptr;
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
        if (const Accepted* oldest = Oldest()) {
            next = oldest->at + m_Patience.head;
        }
        if (m_Resting) {
            next = next ? std::min(*next, m_RestEnd) : m_RestEnd;
        }
        return next;
    }

    int m_Listening;
    Patience m_Patience;
    /// What the waiting connections hold counts there, beside what the service holds elsewhere.
    HeldBytes& m_Held;
    Sender& m_Sender;
    Handler m_Handler;
    Poller m_Poll;
    std::unordered_map<int, Waiting> m_Waiting;
    /// In the order of accepting, which is the order of the deadlines; stale ones are skipped.
    std::deque<Accepted> m_Accepted;
    std::uint64_t m_Serial = 0;
    DescriptorReserve m_Reserve;
    bool m_Resting = false;
    Clock::time_point m_RestEnd;
};

Gate::Gate(int listening, const Patience& patience, HeldBytes& held, Sender& sender, Handler handler)
    : m_Loop(std::make_unique<Loop>(listening, patience, held, sender, std::move(handler))),
      m_Thread([this] { m_Loop->Run(); }) {}

Gate::~Gate() {
    m_Loop->Stop();
    m_Thread.join();
}

} // namespace Service

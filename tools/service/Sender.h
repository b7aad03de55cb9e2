#pragma once

#include "tools/service/Patience.h"
#include "tools/service/Poller.h"

#include <sys/types.h>

#include <memory>
#include <optional>
#include <string>
#include <thread>

namespace Service {

/// A reply that a worker has composed, to be written to its client.
struct Outgoing {
    int socket = -1;   ///< Non-blocking.
    std::string bytes; ///< The head and any body held in memory.
    /// Then so much of this file from the offset, if it is open.
    int file = -1;
    off_t offset = 0;
    std::size_t length = 0;
    /// The client has stopped taking its reply: the connection is reset at once.
    bool cut = false;
};

/// Writes replies on one thread of its own, without waiting for any one client, and then closes their connections.
/// What counts is what the client takes, as its system acknowledges it: a client that takes 8 KiB a second or more gets
/// its reply whole, one that takes nothing for `Patience::idle` beyond the time such a reader needs for what its system
/// holds unread (at most 8 MiB) is cut off, and none of them holds a worker. Each connection holds its descriptor, and
/// that of its file until the last of the file is written; when the service runs short of either, the gate has the
/// sender give up the connection whose client has taken nothing for the longest.
class Sender {
public:
    /// Throws if the system has no room for the sender.
    explicit Sender(const Patience& patience);
    /// Closes every connection at once, sent or not.
    ~Sender();
    Sender(const Sender&) = delete;
    Sender& operator=(const Sender&) = delete;

    /// Takes the socket and the file, and closes them once the reply is sent, or cut off. Any thread.
    void Send(Outgoing reply);

    /// The connections that the sender holds, or has been given and not yet taken in. Any thread.
    [[nodiscard]] std::size_t Held() const;
    /// When the client that has taken nothing for the longest last took something of its reply, or the sender took the
    /// reply in if it has taken nothing yet; none while the sender holds no connection. Any thread.
    [[nodiscard]] std::optional<Clock::time_point> Stalest() const;
    /// Resets that connection if its client has taken nothing since `before`, to make room for a new one, and says
    /// whether it did. Waits for the sender's thread, which never waits on a client. Any thread.
    bool GiveUp(Clock::time_point before);

    /// The files that the senders of this process hold open for their replies, as Connections::Open counts the
    /// connections. Any thread.
    [[nodiscard]] static std::size_t FilesOpen();

private:
    class Loop;
    std::unique_ptr<Loop> m_Loop;
    std::jthread m_Thread;
};

} // namespace Service

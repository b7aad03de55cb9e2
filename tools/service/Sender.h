#pragma once

#include "tools/service/Patience.h"

#include <sys/types.h>

#include <memory>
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
/// holds unread (at most 8 MiB) is cut off, and none of them holds a worker.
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

private:
    class Loop;
    std::unique_ptr<Loop> m_Loop;
    std::jthread m_Thread;
};

} // namespace Service

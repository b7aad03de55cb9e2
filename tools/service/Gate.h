#pragma once

#include "tools/service/Patience.h"

#include <functional>
#include <string>
#include <thread>

namespace Service {

/// A connection whose request's head has come, with what of it has been read.
struct Arrival {
    int socket = -1; ///< Non-blocking; whoever takes the arrival closes it.
    /// The head, with any "Range" header renamed kSentRange for the handlers to read, and what came after it.
    std::string received;
    /// Whether `received` holds the whole request, so that serving it waits for nothing from the client. Otherwise a
    /// body larger than the gate holds is still to come.
    bool whole = false;
};

/// The header that a request's "Range" is renamed to: the HTTP library would refuse one that cannot be parsed, which
/// HTTP says to ignore.
inline constexpr const char* kSentRange = "X-Sent-Range";

/// Accepts connections and reads their heads, on one thread of its own, and hands on each connection once its head
/// and any small body have come, so that connections that send nothing never hold a worker. A connection that has not
/// sent them within `Patience::head` of its accept is closed; so is the oldest waiting one when the gate is full or out
/// of descriptors, to let a new one in.
class Gate {
public:
    using Handler = std::function<void(Arrival)>;

    /// Watches the listening socket, which stays the caller's, until destruction. `handler` runs on the gate's thread
    /// and must not block. Throws if the system has no room for the gate.
    Gate(int listening, const Patience& patience, Handler handler);
    /// Stops at once, and closes the connections that wait.
    ~Gate();
    Gate(const Gate&) = delete;
    Gate& operator=(const Gate&) = delete;

private:
    class Loop;
    std::unique_ptr<Loop> m_Loop;
    std::jthread m_Thread;
};

} // namespace Service

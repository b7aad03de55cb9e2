#pragma once

#include "tools/service/HeldBytes.h"
#include "tools/service/Patience.h"
#include "tools/service/RequestHead.h"
#include "tools/service/Sender.h"

#include <functional>
#include <optional>
#include <string>
#include <thread>

namespace Service {

/// The fields of an upload form that came before its file.
struct FormFields {
    std::string key;
    std::string token;
};

/// A connection whose request's head has come, with what of it has been read, or its refusal.
struct Arrival {
    int socket = -1; ///< Non-blocking; whoever takes the arrival closes it.
    /// The head, with any "Range" header renamed kSentRange for the handlers to read, and what came after it.
    std::string received;
    /// Whether `received` holds the whole request, so that serving it waits for nothing from the client. Otherwise a
    /// body larger than the gate holds is still to come: an upload's.
    bool whole = false;
    /// For an upload whose file has begun, its key and token.
    std::optional<FormFields> upload;
    /// Set if the head alone refuses the request: the reply, ReplyTo(*refused), is all there is to send.
    std::optional<Refused> refused;
};

/// Accepts connections and reads their heads, on one thread of its own, and hands on each connection once its head
/// and any small body have come, so that connections that send nothing never hold a worker. An upload is held until its
/// form's key and token have come, with at most kMaxBeforeFile of it. A connection that has not sent that much within
/// `Patience::head` of its accept is closed. The gate admits connections only while the process keeps a reserve of
/// descriptors free, and while it and the sender together hold fewer than `Patience::waiting` connections; to let a new
/// one in, it closes the connection, of its own and the sender's, that has made no progress for the longest, as it
/// closes its own that has waited longest when more than `Patience::held` bytes are held in all (by the waiting
/// connections and by the requests handed on that count there). It never closes a connection whose request has come
/// whole: that is handed on. Gate.cpp states these rules in full.
///
/// A head is refused at once, as soon as it shows that the HTTP library might read it otherwise (see
/// ReadRequestHead).
class Gate {
public:
    using Handler = std::function<void(Arrival)>;

    /// Watches the listening socket, which stays the caller's, until destruction. What the waiting connections hold
    /// is counted in `held`, which must outlive the gate, and whose bound is `patience.held`. `sender`, which writes
    /// the replies, must outlive the gate too. `handler` runs on the gate's thread and must not block. Throws if the
    /// system has no room for the gate.
    Gate(int listening, const Patience& patience, HeldBytes& held, Sender& sender, Handler handler);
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

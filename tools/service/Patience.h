#pragma once

#include <chrono>
#include <cstddef>

namespace Service {

/// How long a client may keep the service waiting, and how much the clients that wait may hold. Any real client is far
/// quicker; these bound what one that stops, or never starts, can hold: a connection, never a worker that another
/// request needs.
struct Patience {
    /// From the accept, for the request's head and a body of up to 64 KiB, or an upload form's key and token. A
    /// connection that has not sent them by then is closed.
    std::chrono::milliseconds head{5000};
    /// The longest that a client may send nothing while it sends a larger body, or take nothing of its reply beyond
    /// what its system holds for it (`Sender` tells how much that is).
    std::chrono::milliseconds idle{5000};
    /// Bytes a second that a larger body must come at, counted afresh over each window, so that what came before
    /// buys no time later.
    std::size_t pace = std::size_t{16} << 10;
    std::chrono::milliseconds window{5000};
    /// The most connections that may wait for their heads, or for their clients to take their replies, at once: far
    /// more than the app and the release tool ever hold open.
    std::size_t waiting = 16384;
    /// The most bytes that those connections may hold in all, heads and small bodies together, with the starts of the
    /// forms of the uploads in progress, which may take half of it.
    std::size_t held = std::size_t{32} << 20;
};

} // namespace Service

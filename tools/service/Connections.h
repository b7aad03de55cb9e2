#pragma once

#include <cstddef>

namespace Service::Connections {

/// Accepts a connection from the listening socket, non-blocking and closed on exec, and counts it as open; -1 with
/// errno as accept4 leaves it otherwise. Any thread.
int Accept(int listening);

/// Closes a connection that Accept gave, on whichever thread holds it last. With `reset`, the client is told at once
/// and what the system holds for it unsent is freed.
void Close(int socket, bool reset = false);

/// The connections of this process that are open: descriptors are the process's, so the count is too, over every
/// service that it runs.
std::size_t Open();

} // namespace Service::Connections

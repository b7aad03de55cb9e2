#pragma once

#include <string>

namespace Testing {

/// A listening TCP socket on 127.0.0.1 at a free port. Throws if there is none; the caller closes the descriptor.
struct LoopbackListener {
    int socket = -1;
    /// Such as "http://127.0.0.1:40123", with no "/" at the end.
    std::string address;
};

[[nodiscard]] LoopbackListener ListenOnLoopback();

} // namespace Testing

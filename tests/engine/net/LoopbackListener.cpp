#include "tests/engine/net/LoopbackListener.h"

#include "base/Error.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace Testing {

LoopbackListener ListenOnLoopback() {
    const int listener = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    // The port is left at 0, so bind() picks a free one. getsockname() must come after it, as it
    // writes the chosen port into the address.
    if (listener < 0 || bind(listener, generic, size) != 0 || listen(listener, 8) != 0 ||
        getsockname(listener, generic, &size) != 0) {
        if (listener >= 0) {
            close(listener);
        }
        throw Base::Error("A test server cannot listen on loopback");
    }
    return {listener, "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port))};
}

} // namespace Testing

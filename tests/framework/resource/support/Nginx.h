#pragma once

#include "tests/support/Folders.h"

#include <sys/types.h>

namespace Testing {

/// A private nginx that serves one folder on a free loopback port for as long as this lives.
class Nginx {
public:
    /// scripts/test and scripts/bench unpack one into build/; the system's will do too.
    [[nodiscard]] static bool IsAvailable();

    explicit Nginx(const std::string& folder);
    ~Nginx();
    Nginx(const Nginx&) = delete;
    Nginx& operator=(const Nginx&) = delete;

    [[nodiscard]] const std::string& Address() const { return m_Address; }

    /// A line a finished request so far: "STATUS PATH".
    [[nodiscard]] std::string AccessLog() const;

private:
    [[nodiscard]] bool Start(const std::string& folder);

    TempFolder m_Home;
    std::string m_Address;
    pid_t m_Process = 0;
};

} // namespace Testing

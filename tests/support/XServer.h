#pragma once

#include <sys/types.h>

#include <string>

namespace Testing {

/// An X server of the test's own (Xvfb, 1280x1024), on a display that it picks itself. It goes with this object, or
/// with the process at the latest.
class XServer {
public:
    /// Throws Base::Error when Xvfb cannot be started or does not listen within a minute.
    XServer();
    ~XServer();
    XServer(const XServer&) = delete;
    XServer& operator=(const XServer&) = delete;

    /// Such as ":1", for DISPLAY.
    [[nodiscard]] const std::string& Display() const { return m_Display; }

private:
    void Stop();

    pid_t m_Process = -1;
    std::string m_Display;
};

} // namespace Testing

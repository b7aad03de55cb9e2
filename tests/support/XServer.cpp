/*
 * Starts Xvfb as a child process and learns its display number through a pipe that takes the place
 * of the child's standard output. Stop ends the child and reaps it, both when the start fails and
 * on destruction.
 */
#include "tests/support/XServer.h"

#include "base/Error.h"

#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <cstdlib>

namespace Testing {
namespace {

constexpr int kListenMilliseconds = 60'000;

} // namespace

XServer::XServer() {
    std::array<int, 2> ends{};
    if (pipe(ends.data()) != 0) {
        throw Base::Error("No pipe for Xvfb");
    }
    m_Process = fork();
    if (m_Process == 0) {
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        dup2(ends[1], STDOUT_FILENO);
        close(ends[0]);
        // It picks a free display, and prints its number once it listens.
        execlp("Xvfb", "Xvfb", "-displayfd", "1", "-screen", "0", "1280x1024x24", "-noreset", nullptr);
        _exit(EXIT_FAILURE);
    }
    // With the parent's write end closed, read reports the end of the pipe if the child exits
    // without printing.
    close(ends[1]);
    std::string number;
    pollfd reading{.fd = ends[0], .events = POLLIN, .revents = 0};
    // The limit applies to each character, not to the whole number.
    for (char letter = 0; m_Process > 0 && poll(&reading, 1, kListenMilliseconds) > 0 &&
                          read(ends[0], &letter, 1) == 1 && letter != '\n';) {
        number += letter;
    }
    close(ends[0]);
    if (number.empty()) {
        Stop();
        throw Base::Error("Xvfb did not start");
    }
    m_Display = ":" + number;
}

XServer::~XServer() {
    Stop();
}

void XServer::Stop() {
    // After a failed fork this is -1, which kill would take as every process it may signal.
    if (m_Process > 0) {
        kill(m_Process, SIGTERM);
        waitpid(m_Process, nullptr, 0);
    }
    m_Process = -1;
}

} // namespace Testing

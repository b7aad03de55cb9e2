#include "tools/service/Sender.h"

#include "base/Error.h"
#include "tests/support/Folders.h"
#include "tests/tools/service/HangUp.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <gmock/gmock.h>
#include <linux/sockios.h>
#include <netinet/in.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <chrono>
#include <thread>

namespace Service {
namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

/// Both ends of a loopback connection. By default the client asks for a small receive buffer, so that its system takes
/// only a few KiB of a reply ahead of it, and acknowledges more as soon as it has read them; 0 leaves the system's own.
class Connection {
public:
    explicit Connection(int buffer = 4096)
        : m_Listener(socket(AF_INET, SOCK_STREAM, 0)), m_Client(socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t length = sizeof address;
        if (bind(m_Listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
            listen(m_Listener, 1) != 0 ||
            getsockname(m_Listener, reinterpret_cast<sockaddr*>(&address), &length) != 0 ||
            (buffer > 0 && setsockopt(m_Client, SOL_SOCKET, SO_RCVBUF, &buffer, sizeof buffer) != 0) ||
            connect(m_Client, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
            throw Base::Error("cannot make a loopback connection");
        }
        m_Server = accept4(m_Listener, nullptr, nullptr, SOCK_NONBLOCK);
        if (m_Server < 0) {
            throw Base::Error("cannot accept a loopback connection");
        }
    }
    ~Connection() {
        ::close(m_Client);
        ::close(m_Listener);
        if (m_Server >= 0) {
            ::close(m_Server);
        }
    }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    [[nodiscard]] int Client() const { return m_Client; }
    /// The server's end, for the sender to own.
    [[nodiscard]] int TakeServer() { return std::exchange(m_Server, -1); }

private:
    int m_Listener;
    int m_Client;
    int m_Server = -1;
};

struct Reading {
    std::string received;
    bool cut = false; ///< Reset by the server rather than closed.
};

/// Takes what comes at `pace` bytes a second, until the server closes or cuts the connection, or the limit.
Reading ReadAtPace(int socket, std::size_t pace, Clock::duration limit) {
    Reading reading;
    const auto start = Clock::now();
    std::array<char, 4096> buffer{};
    while (Clock::now() - start < limit) {
        const auto allowed = static_cast<std::size_t>(std::chrono::duration<double>(Clock::now() - start).count() *
                                                      static_cast<double>(pace));
        if (allowed <= reading.received.size()) {
            std::this_thread::sleep_for(5ms); // The pace is the test's, not an event to wait for.
            continue;
        }
        const ssize_t received =
            recv(socket, buffer.data(), std::min(buffer.size(), allowed - reading.received.size()), 0);
        if (received <= 0) {
            reading.cut = received < 0 && errno == ECONNRESET;
            break;
        }
        reading.received.append(buffer.data(), static_cast<std::size_t>(received));
    }
    return reading;
}

/// A file of `length` bytes that differ from one to the next, and its contents.
std::string Contents(std::size_t length) {
    std::string contents(length, '\0');
    for (std::size_t i = 0; i < contents.size(); ++i) {
        contents[i] = static_cast<char>('a' + i % 23);
    }
    return contents;
}

TEST(SenderTest, AClientThatReadsSlowlyButSteadilyGetsItAllAndOneThatTakesNothingIsCut) {
    // Far more than the systems buffer, so that the sender waits on the reader for most of it: four seconds, at the
    // reader's pace, against a patience of half a second.
    const std::string contents = Contents(std::size_t{4} << 20);
    const Testing::TempFolder folder;
    const std::string path = folder.Write("reply", contents);
    Connection reader;
    Connection idle;
    Sender sender(Patience{.idle = 500ms});
    for (Connection* connection : {&reader, &idle}) {
        sender.Send(Outgoing{.socket = connection->TakeServer(),
                             .bytes = {},
                             .file = open(path.c_str(), O_RDONLY | O_CLOEXEC),
                             .offset = 0,
                             .length = contents.size()});
    }
    Reading reading;
    std::jthread steady([&] { reading = ReadAtPace(reader.Client(), std::size_t{1} << 20, 60s); });
    EXPECT_TRUE(AwaitHangUp(idle.Client(), 30s)) << "a client that took nothing was not cut off";
    steady.join();
    EXPECT_FALSE(reading.cut) << "cut off after " << reading.received.size() << " bytes";
    EXPECT_TRUE(reading.received == contents) << reading.received.size() << " bytes of " << contents.size();
}

TEST(SenderTest, AReaderWhoseSystemTakesMuchAheadIsGivenTheTimeToReadItAtTheSlowestPace) {
    // With a receive buffer of the system's own size, the reader's system takes over a hundred KiB at once and then
    // tells of room only once its reader has read most of them, seconds apart at this pace, far longer than the
    // sender's patience: only the time that the slowest reader would need for what the system took keeps it.
    const std::string contents = Contents(std::size_t{16} << 20);
    const Testing::TempFolder folder;
    const std::string path = folder.Write("reply", contents);
    Connection reader(0);
    Sender sender(Patience{.idle = 500ms});
    sender.Send(Outgoing{.socket = reader.TakeServer(),
                         .bytes = {},
                         .file = open(path.c_str(), O_RDONLY | O_CLOEXEC),
                         .offset = 0,
                         .length = contents.size()});
    const Reading reading = ReadAtPace(reader.Client(), std::size_t{32} << 10, 6s);
    EXPECT_FALSE(reading.cut) << "cut off after " << reading.received.size() << " bytes";
    EXPECT_TRUE(contents.starts_with(reading.received)) << reading.received.size() << " bytes";
}

TEST(SenderTest, HasTheSystemHoldLittleOfAReplyUnsent) {
    const std::string contents = Contents(std::size_t{16} << 20);
    const Testing::TempFolder folder;
    const std::string path = folder.Write("reply", contents);
    Connection idle;
    const int server = idle.TakeServer();
    const int watched = dup(server); // To look at the connection while the sender holds it.
    {
        Sender sender(Patience{.idle = 60s});
        sender.Send(Outgoing{.socket = server,
                             .bytes = {},
                             .file = open(path.c_str(), O_RDONLY | O_CLOEXEC),
                             .offset = 0,
                             .length = contents.size()});
        // Once the sender has written all that the system lets it, which is at once.
        std::this_thread::sleep_for(500ms);
        int unsent = 0;
        ASSERT_EQ(ioctl(watched, SIOCOUTQNSD, &unsent), 0);
        EXPECT_LE(unsent, 256 << 10) << "bytes held unsent for a client that reads nothing";
        EXPECT_GT(unsent, 0);
    }
    ::close(watched);
}

} // namespace
} // namespace Service

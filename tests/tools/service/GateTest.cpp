#include "base/File.h"
#include "tests/support/Folders.h"
#include "tests/tools/service/Clients.h"
#include "tools/service/Server.h"
#include "tools/service/Signing.h"

#include <dirent.h>
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <iterator>
#include <optional>
#include <thread>

namespace Service {
namespace {

using namespace std::chrono_literals;
using namespace std::string_literals;
using testing::HasSubstr;
using testing::StartsWith;

constexpr const char* kPublisherKey = "publisher";

Options OptionsIn(const Testing::TempFolder& folder, Patience patience = {}) {
    return {.folder = folder / "service", .key = "key", .publisherKey = kPublisherKey, .patience = patience};
}

/// A form whose token is good for its key for an hour.
UploadForm GoodForm(std::string_view key) {
    return {MakeUploadToken(key, std::time(nullptr) + 3600, kPublisherKey), std::string(key)};
}

/// Uploads 1 MiB under a token of its own, as the publisher would beside what holds the server, and sees it stored.
void ExpectAnUploadStored(const Server& server, const Testing::TempFolder& folder) {
    const std::string file(1 << 20, 'f');
    const UploadForm good = GoodForm("good");
    RawClient upload(server.Address());
    upload.Send(good.RequestHead(file.size()) + good.head + file + good.tail);
    EXPECT_THAT(upload.Receive(20s), StartsWith("HTTP/1.1 200"));
    EXPECT_EQ(Base::File::ReadText(folder / "service/files/good"), file);
}

/// How many descriptors this process has open.
std::size_t OpenDescriptors() {
    const auto entries = std::filesystem::directory_iterator("/proc/self/fd");
    return static_cast<std::size_t>(std::distance(std::filesystem::begin(entries), std::filesystem::end(entries)));
}

/// The highest descriptor that this process has open.
int HighestDescriptor() {
    int highest = 0;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
        highest = std::max(highest, std::stoi(entry.path().filename()));
    }
    return highest;
}

/// A service in a process of its own, left with so many free descriptors once it has started, so that the test can
/// run it out of them without running out itself. It serves "digits" from its files.
class ServiceInChild {
public:
    ServiceInChild(const Options& options, int spare) {
        std::array<int, 2> address{};
        std::array<int, 2> stop{};
        if (pipe(address.data()) != 0 || pipe(stop.data()) != 0) {
            throw Base::Error("no pipe");
        }
        m_Child = fork();
        if (m_Child == 0) {
            close(address[0]);
            close(stop[1]);
            RunChild(options, spare, address[1], stop[0]);
        }
        close(address[1]);
        close(stop[0]);
        m_Stop = stop[1];
        std::array<char, 256> text{};
        const ssize_t length = read(address[0], text.data(), text.size());
        close(address[0]);
        m_Address.assign(text.data(), static_cast<std::size_t>(std::max<ssize_t>(length, 0)));
    }
    ~ServiceInChild() {
        close(m_Stop);
        int status = 0;
        waitpid(m_Child, &status, 0);
    }
    ServiceInChild(const ServiceInChild&) = delete;
    ServiceInChild& operator=(const ServiceInChild&) = delete;

    [[nodiscard]] const std::string& Address() const { return m_Address; }

private:
    /// Serves a request before the descriptors run out, and waits until its connection is closed, so that what serving
    /// does only the first time is not what finds none: the undefined-behaviour checker opens a pipe when it first
    /// looks at a type.
    static void ServeOnce(const Server& server) {
        const std::size_t open = OpenDescriptors();
        {
            RawClient warm(server.Address());
            warm.Send("GET /files/digits HTTP/1.1\r\nHost: here\r\n\r\n");
            warm.Receive(20s);
        }
        for (const auto end = Clock::now() + 20s; OpenDescriptors() > open && Clock::now() < end;) {
            std::this_thread::sleep_for(10ms);
        }
    }

    [[noreturn]] static void RunChild(const Options& options, int spare, int address, int stop) {
        try {
            Server server(options);
            server.Put("digits", "0123456789");
            ServeOnce(server);
            // Every descriptor below the limit but `spare` is taken.
            const int highest = HighestDescriptor();
            const rlimit limit{.rlim_cur = static_cast<rlim_t>(highest + 1 + spare),
                               .rlim_max = static_cast<rlim_t>(highest + 1 + spare)};
            setrlimit(RLIMIT_NOFILE, &limit);
            std::vector<int> filler;
            for (int taken = dup(stop); taken >= 0; taken = dup(stop)) {
                filler.push_back(taken);
            }
            for (int i = 0; i < spare && !filler.empty(); ++i) {
                close(filler.back());
                filler.pop_back();
            }
            // Kept open, as closing it would free one more.
            [[maybe_unused]] const ssize_t written = write(address, server.Address().data(), server.Address().size());
            char byte = 0;
            [[maybe_unused]] const ssize_t ended = read(stop, &byte, 1); // Until the test closes its end.
            for (const int taken : filler) { // So that the service stops with descriptors to spare, as it started.
                close(taken);
            }
        } catch (...) {
            _exit(1);
        }
        _exit(0);
    }

    pid_t m_Child = -1;
    int m_Stop = -1;
    std::string m_Address;
};

TEST(GateTest, RefusesAtOnceWhatItCannotFrameOrDoesNotServe) {
    const Testing::TempFolder folder;
    Server server(OptionsIn(folder));
    server.Put("digits", "0123456789");
    const std::string longHead = "GET /files/digits HTTP/1.1\r\nHost: here\r\nX-Long: " + std::string(17 << 10, 'x');
    // Each line takes the HTTP library's most, 8 KiB with its CR LF, and a byte more.
    std::string longLine =
        "GET /files/digits HTTP/1.1\r\nHost: here\r\nX-Long: " + std::string((8 << 10) - 9, 'x') + "\r\n\r\n";
    std::string longTarget =
        "GET /files/digits?" + std::string((8 << 10) - 28, 'x') + " HTTP/1.1\r\nHost: here\r\n\r\n";
    const struct {
        std::string head; ///< Of a request whose body, if it has one, never comes.
        const char* reply;
    } cases[] = {
        {"POST /api/version HTTP/1.1\r\nHost: here\r\nContent-Length: 2\r\nContent-Length: 70000\r\n\r\n",
         "HTTP/1.1 400"},
        {"POST /api/version HTTP/1.1\r\nHost: here\r\nContent-Length: 2\r\nContent-Length: 5\r\n\r\n", "HTTP/1.1 400"},
        // Heads that the HTTP library would frame otherwise than the gate: it ends a line at an LF alone, and reads a
        // name with white space before its colon.
        {"POST /api/version HTTP/1.1\r\nHost: h\r\nX: a\nContent-Length: 5\r\nContent-Length: 2\r\n\r\n",
         "HTTP/1.1 400"},
        {"POST /api/version HTTP/1.1\r\nHost: h\r\nX: a\nTransfer-Encoding: chunked\r\n\r\n", "HTTP/1.1 400"},
        {"GET /files/digits HTTP/1.1\nHost: here\n\n", "HTTP/1.1 400"},
        {"POST /api/version HTTP/1.1\r\nHost: here\r\nContent-Length : 2\r\n\r\n", "HTTP/1.1 400"},
        {"POST /api/version HTTP/1.1\r\nHost: here\r\nContent-Length\t: 2\r\n\r\n", "HTTP/1.1 400"},
        {"GET /files/digits HTTP/1.1\r\nHost: here\r\nX: a\r\n b\r\n\r\n", "HTTP/1.1 400"},
        {"GET /files/digits HTTP/1.1\r\nHost: here\r\nX: a\rContent-Length: 5\r\n\r\n", "HTTP/1.1 400"},
        {"GET /files/digits HTTP/1.1\r\nHost: here\r\nX: a\0b\r\n\r\n"s, "HTTP/1.1 400"},
        {"GET /files/digits HTTP/1.1\r\nHost: here\r\nNo colon\r\n\r\n", "HTTP/1.1 400"},
        {"GET  /files/digits HTTP/1.1\r\nHost: here\r\n\r\n", "HTTP/1.1 400"},
        {"GET /files/digits HTTP/2.0\r\nHost: here\r\n\r\n", "HTTP/1.1 400"},
        {longLine, "HTTP/1.1 400"},
        {longTarget, "HTTP/1.1 414"},
        {"POST /api/version HTTP/1.1\r\nHost: here\r\nContent-Length: 1e30\r\n\r\n", "HTTP/1.1 400"},
        {"POST /api/version HTTP/1.1\r\nHost: here\r\nContent-Length: +5\r\n\r\n", "HTTP/1.1 400"},
        {"POST /api/version HTTP/1.1\r\nHost: here\r\nContent-Length:\r\n\r\n", "HTTP/1.1 400"},
        {"POST /api/version HTTP/1.1\r\nHost: here\r\nContent-Length: 99999999999999999999999\r\n\r\n", "HTTP/1.1 400"},
        {"GET /files/digits HTTP/1.1\r\n\r\n", "HTTP/1.1 400"},
        {longHead, "HTTP/1.1 400"},
        {"POST /api/version HTTP/1.1\r\nHost: here\r\nTransfer-Encoding: chunked\r\n\r\n5;" + std::string(8192, 'x'),
         "HTTP/1.1 411"},
        {"PUT /web/index.html HTTP/1.1\r\nHost: here\r\nContent-Length: 314572800\r\n\r\n", "HTTP/1.1 405"},
        {"DELETE /files/digits HTTP/1.1\r\nHost: here\r\nContent-Length: 10\r\n\r\n", "HTTP/1.1 405"},
        {"POST /api/version HTTP/1.1\r\nHost: here\r\nContent-Length: 65537\r\n\r\n", "HTTP/1.1 413"},
        {"POST /upload HTTP/1.1\r\nHost: here\r\nContent-Length: 536870913\r\n\r\n", "HTTP/1.1 413"},
    };
    for (const auto& [head, reply] : cases) {
        RawClient client(server.Address());
        client.Send(head);
        const std::string received = client.Receive(20s);
        EXPECT_THAT(received, StartsWith(reply)) << head.substr(0, 100);
        EXPECT_THAT(received, HasSubstr("\r\n\r\n{\"error\":\"")) << head.substr(0, 100);
        EXPECT_TRUE(client.IsClosed()) << head.substr(0, 100);
        EXPECT_EQ(received.find("Allow: GET, HEAD, POST\r\n") != std::string::npos,
                  std::string_view(reply).ends_with("405"))
            << head.substr(0, 100);
    }
    // What may be trusted is served: a length given twice alike, HTTP/1.0 with no Host, tabs and UTF-8 in a value, and
    // lines as long as the HTTP library reads.
    longLine.erase(longLine.find('x'), 1);
    longTarget.erase(longTarget.find('x'), 1);
    for (const std::string& head :
         {"GET /files/digits HTTP/1.1\r\nHost: here\r\nContent-Length: 0\r\nContent-Length: 0\r\n\r\n"s,
          "GET /files/digits HTTP/1.0\r\n\r\n"s, "GET /files/digits HTTP/1.1\r\nHost: here\r\nX:\tv\xC3\xA9\t\r\n\r\n"s,
          longLine, longTarget}) {
        RawClient client(server.Address());
        client.Send(head);
        EXPECT_THAT(client.Receive(20s), testing::AllOf(StartsWith("HTTP/1.1 200"), testing::EndsWith("0123456789")))
            << head.substr(0, 100);
    }
}

TEST(GateTest, UploadsWithNoGoodTokenYetNeverHoldUpOneThatHasIt) {
    const Testing::TempFolder folder;
    // Far longer than the test waits, so that only the gate's holding lets the good upload through.
    Server server(OptionsIn(folder, {.head = 60s, .idle = 60s, .window = 60s}));
    // More than there are workers for uploads, of each kind: a head alone, a form that stops before its token, and one
    // whose token is not good for its key, which is refused at once.
    const UploadForm stopping("", "key");
    const UploadForm forged("1:00", "key");
    std::vector<std::unique_ptr<RawClient>> silent;
    std::vector<std::unique_ptr<RawClient>> refused;
    for (int i = 0; i < 70; ++i) {
        silent.push_back(std::make_unique<RawClient>(server.Address()));
        silent.back()->Send(stopping.RequestHead(100 << 20));
        silent.push_back(std::make_unique<RawClient>(server.Address()));
        silent.back()->Send(stopping.RequestHead(100 << 20) + stopping.head.substr(0, 20));
        refused.push_back(std::make_unique<RawClient>(server.Address()));
        refused.back()->Send(forged.RequestHead(100 << 20) + forged.head);
    }
    for (const auto& client : refused) {
        EXPECT_THAT(client->Receive(20s), StartsWith("HTTP/1.1 401"));
    }

    ExpectAnUploadStored(server, folder);
    for (const auto& client : silent) {
        EXPECT_TRUE(client->IsOpenAndSilent()) << "a form that is still to come was refused";
    }
}

TEST(GateTest, UploadsOfOneKeyTakeOneWorkerAndNeverHoldUpAnother) {
    const Testing::TempFolder folder;
    // Far longer than the test waits, so that an upload that a worker reads holds it throughout.
    Server server(OptionsIn(folder, {.head = 60s, .idle = 60s, .window = 60s}));
    // More than there are workers for uploads, all under one token, each of which stops at the start of its file. The
    // key is one that a refusal must escape to be JSON.
    const UploadForm shared = GoodForm(R"("shared")");
    std::vector<std::unique_ptr<RawClient>> uploads;
    for (int i = 0; i < 70; ++i) {
        uploads.push_back(std::make_unique<RawClient>(server.Address()));
        uploads.back()->Send(shared.RequestHead(100 << 20) + shared.head + "start");
    }
    const auto refused = [&uploads] {
        return std::ranges::count_if(uploads, [](const auto& upload) {
            const std::string reply = upload->Receive(1ms);
            return reply.starts_with("HTTP/1.1 409") &&
                   reply.ends_with(R"({"error":"'\"shared\"' is being uploaded already"})") && upload->IsClosed();
        });
    };
    for (const auto end = Clock::now() + 20s; Clock::now() < end && refused() < std::ssize(uploads) - 1;) {
    }
    EXPECT_EQ(refused(), std::ssize(uploads) - 1) << "all but one upload of the key should have been refused at once";

    ExpectAnUploadStored(server, folder);
}

TEST(GateTest, UploadsThatWaitForTheirFilesCountInTheBytesThatTheGateHoldsUntilTheyEnd) {
    const Testing::TempFolder folder;
    Server server(OptionsIn(folder, {.head = 60s, .idle = 60s, .window = 60s, .held = std::size_t{1} << 20}));
    // Calls that each hold 60 KiB of a 64 KiB body.
    std::vector<std::unique_ptr<RawClient>> calls;
    const auto call = [&] {
        calls.push_back(std::make_unique<RawClient>(server.Address()));
        calls.back()->Send("POST /api/version HTTP/1.1\r\nHost: here\r\nContent-Length: 65536\r\n\r\n" +
                           std::string(60 << 10, 'x'));
    };
    // Uploads of keys of their own, with 30 KiB of fields before a file that stops at its start.
    std::string fields;
    for (int i = 0; i < 8; ++i) {
        fields += fmt::format("--b\r\nContent-Disposition: form-data; name=\"pad{}\"\r\n\r\n{}\r\n", i,
                              std::string(3800, 'p'));
    }
    std::vector<std::unique_ptr<RawClient>> uploads;
    const auto upload = [&] {
        UploadForm form = GoodForm(fmt::format("padded{}", uploads.size()));
        form.head.insert(form.head.find("--b\r\nContent-Disposition: form-data; name=\"file\""), fields);
        uploads.push_back(std::make_unique<RawClient>(server.Address()));
        uploads.back()->Send(form.RequestHead(100 << 20) + form.head + "start");
    };

    // Calls that hold most of the bound, then more uploads than half the bound takes, and fewer than there are workers
    // to read them.
    for (int i = 0; i < 12; ++i) {
        call();
    }
    for (int i = 0; i < 24; ++i) {
        upload();
    }
    // The first uploads are kept, to be read, until half the bound is taken; the rest are refused at once.
    EXPECT_THAT(uploads.back()->Receive(20s), StartsWith("HTTP/1.1 503"));
    std::size_t kept = 0;
    while (kept < uploads.size() && uploads[kept]->IsOpenAndSilent()) {
        ++kept;
    }
    EXPECT_GE(kept, 8U);
    for (std::size_t i = kept; i < uploads.size(); ++i) {
        EXPECT_THAT(uploads[i]->Receive(20s), testing::AllOf(StartsWith("HTTP/1.1 503"), HasSubstr("{\"error\":\"")))
            << "upload " << i << " of " << kept << " kept";
    }
    // To make room for them, the calls that have waited longest were closed.
    calls.front()->Receive(20s);
    EXPECT_TRUE(calls.front()->IsClosed()) << "the uploads were not counted";
    EXPECT_TRUE(calls.back()->IsOpenAndSilent());

    // Once they have all let go, and the uploads' workers have ended, all of the bound is free again.
    calls.clear();
    uploads.clear();
    for (const auto end = Clock::now() + 20s;
         Clock::now() < end && !Base::File::ListFiles(folder / "service/incoming").empty();) {
        std::this_thread::sleep_for(10ms);
    }
    for (int i = 0; i < 14; ++i) {
        call();
    }
    upload();
    uploads.back()->Receive(1s);
    EXPECT_TRUE(uploads.back()->IsOpenAndSilent()) << "an upload that ended still counts among those that wait";
    EXPECT_TRUE(calls.front()->IsOpenAndSilent()) << "an upload that ended still counts in the bound";
}

TEST(GateTest, AnUploadThatAwaitsContinueIsAskedOnceByTheGate) {
    const Testing::TempFolder folder;
    Server server(OptionsIn(folder));
    const std::string file = "contents";
    const UploadForm good = GoodForm("asked");
    std::string head = good.RequestHead(file.size());
    head.insert(head.size() - 2, "Expect: 100-continue\r\n");
    RawClient upload(server.Address());
    upload.Send(head);
    constexpr std::string_view kContinue = "HTTP/1.1 100 Continue\r\n\r\n";
    ASSERT_EQ(upload.Receive(20s, kContinue), kContinue) << "the form was not asked for";
    upload.Send(good.head + file + good.tail);
    const std::string reply = upload.Receive(20s);
    EXPECT_THAT(reply.substr(kContinue.size()), StartsWith("HTTP/1.1 200")) << "asked twice: " << reply;
    EXPECT_EQ(Base::File::ReadText(folder / "service/files/asked"), file);
}

TEST(GateTest, ClosesTheConnectionThatHasWaitedLongestWhenFull) {
    const struct {
        const char* bound;
        Patience patience;
        std::string sent; ///< By each of the connections.
    } cases[] = {
        {"connections", {.head = 60s, .waiting = 8}, "GET /files/digits HTTP/1.1\r\nHost: he"},
        {"bytes",
         {.head = 60s, .held = std::size_t{1} << 20},
         "POST /api/version HTTP/1.1\r\nHost: here\r\nContent-Length: 65536\r\n\r\n" + std::string(60 << 10, 'x')},
    };
    for (const auto& [bound, patience, sent] : cases) {
        const Testing::TempFolder folder;
        Server server(OptionsIn(folder, patience));
        std::vector<std::unique_ptr<RawClient>> clients;
        for (int i = 0; i < 24; ++i) {
            clients.push_back(std::make_unique<RawClient>(server.Address()));
            clients.back()->Send(sent);
        }
        clients.front()->Receive(20s);
        EXPECT_TRUE(clients.front()->IsClosed()) << bound << ": the oldest was kept";
        EXPECT_TRUE(clients.back()->IsOpenAndSilent()) << bound << ": the newest was let go";
    }
}

TEST(GateTest, OutOfDescriptorsTheOldestWaitingIsClosedButNeverAWholeRequest) {
    const Testing::TempFolder folder;
    // More free than the gate keeps in reserve, an eighth of the limit, with all that the test may have inherited below
    // them, so that the gate's own connections would run the process out.
    constexpr int kSpare = 48;
    const ServiceInChild service(OptionsIn(folder, {.head = 60s, .idle = 60s, .window = 60s}), kSpare);
    ASSERT_THAT(service.Address(), StartsWith("http://"));
    // Uploads that never show a token, several times as many as the service has descriptors for, then a request that
    // comes whole with its connection, with others still to be accepted behind it.
    const UploadForm stopping("", "key");
    std::vector<std::unique_ptr<RawClient>> uploads;
    for (int i = 0; i < 4 * kSpare; ++i) {
        uploads.push_back(std::make_unique<RawClient>(service.Address()));
        uploads.back()->Send(stopping.RequestHead(100 << 20));
    }
    RawClient visitor(service.Address());
    visitor.Send("GET /files/digits HTTP/1.1\r\nHost: here\r\n\r\n");
    std::vector<std::unique_ptr<RawClient>> behind;
    for (int i = 0; i < 8; ++i) {
        behind.push_back(std::make_unique<RawClient>(service.Address()));
    }
    // With a descriptor left to open its file with.
    EXPECT_THAT(visitor.Receive(20s), testing::AllOf(StartsWith("HTTP/1.1 200"), testing::EndsWith("0123456789")));
    uploads.front()->Receive(20s);
    EXPECT_TRUE(uploads.front()->IsClosed()) << "the oldest kept its descriptor";
}

TEST(GateTest, AFileThatCannotBeOpenedIsUnavailable) {
    const Testing::TempFolder folder;
    // One descriptor is left, which the request's connection takes.
    const ServiceInChild service(OptionsIn(folder), 1);
    RawClient visitor(service.Address());
    visitor.Send("GET /files/digits HTTP/1.1\r\nHost: here\r\n\r\n");
    EXPECT_THAT(visitor.Receive(20s), testing::AllOf(StartsWith("HTTP/1.1 503"), HasSubstr("cannot be opened")));
}

TEST(GateTest, AnUploadSentSlowerThanItsPaceIsCutOff) {
    const Testing::TempFolder folder;
    // Never silent for as long as the service waits, but far below the pace over each window.
    Server server(OptionsIn(folder, {.idle = 60s, .pace = 64 << 10, .window = 1s}));
    const UploadForm good = GoodForm("slow");
    RawClient upload(server.Address());
    upload.Send(good.RequestHead(100 << 20) + good.head);
    const auto end = Clock::now() + 20s;
    while (!upload.IsClosed() && Clock::now() < end) {
        upload.Send(std::string(1024, 'x'));
        upload.Receive(100ms);
    }
    EXPECT_TRUE(upload.IsClosed()) << "an upload slower than the pace kept its worker";
}

} // namespace
} // namespace Service

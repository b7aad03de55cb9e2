#include "tools/service/Gate.h"

#include "base/File.h"
#include "tests/support/Folders.h"
#include "tests/tools/service/Clients.h"
#include "tools/service/Connections.h"
#include "tools/service/Server.h"
#include "tools/service/Signing.h"

#include <dirent.h>
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <algorithm>
#include <condition_variable>
#include <iterator>
#include <mutex>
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
/// A call that has sent 60 KiB of its 64 KiB body and waits to send the rest, so that the gate holds its bytes.
std::string HeldCall() {
    return "POST /api/version HTTP/1.1\r\nHost: here\r\nContent-Length: 65536\r\n\r\n" + std::string(60 << 10, 'x');
}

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

/// A service in a process of its own, limited to so many free descriptors once it has started, so that the test can run
/// it out of them without running out itself. It serves "digits" and "large", of 4 MiB, from its files.
class ServiceInChild {
public:
    /// Which descriptors are free: with `Top`, all below the limit are taken but the spare ones, so that the system
    /// gives out descriptors near the limit; with `Any`, the limit alone is lowered.
    enum class Free { Top, Any };

    ServiceInChild(const Options& options, int spare, Free free = Free::Top) {
        std::array<int, 2> replies{};
        std::array<int, 2> orders{};
        if (pipe(replies.data()) != 0 || pipe(orders.data()) != 0) {
            throw Base::Error("no pipe");
        }
        m_Child = fork();
        if (m_Child == 0) {
            close(replies[0]);
            close(orders[1]);
            RunChild(options, spare, free, replies[1], orders[0]);
        }
        close(replies[1]);
        close(orders[0]);
        m_Replies = replies[0];
        m_Orders = orders[1];
        std::array<char, 256> text{};
        const ssize_t length = read(m_Replies, text.data(), text.size());
        m_Address.assign(text.data(), static_cast<std::size_t>(std::max<ssize_t>(length, 0)));
    }
    ~ServiceInChild() {
        close(m_Orders);
        close(m_Replies);
        int status = 0;
        waitpid(m_Child, &status, 0);
    }
    ServiceInChild(const ServiceInChild&) = delete;
    ServiceInChild& operator=(const ServiceInChild&) = delete;

    [[nodiscard]] const std::string& Address() const { return m_Address; }

    /// Has the service's process take every descriptor that is free, as something other than the service might.
    void TakeTheRest() const { Order('t'); }
    /// Has it give back every descriptor that it took beside the service's own.
    void GiveBack() const { Order('g'); }

    /// How many descriptors the service's process has open.
    [[nodiscard]] std::size_t DescriptorsOpen() const {
        const auto entries = std::filesystem::directory_iterator(fmt::format("/proc/{}/fd", m_Child));
        return static_cast<std::size_t>(std::distance(std::filesystem::begin(entries), std::filesystem::end(entries)));
    }
    /// Waits until `wanted(DescriptorsOpen())`; false if that is not so after 20 s.
    template <typename Wanted>
    [[nodiscard]] bool AwaitDescriptors(const Wanted& wanted) const {
        for (const auto end = Clock::now() + 20s; Clock::now() < end; std::this_thread::sleep_for(10ms)) {
            if (wanted(DescriptorsOpen())) {
                return true;
            }
        }
        return false;
    }

private:
    void Order(char order) const {
        char done = 0;
        if (write(m_Orders, &order, 1) != 1 || read(m_Replies, &done, 1) != 1) {
            throw Base::Error("the service's process does not answer");
        }
    }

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

    /// Takes descriptors until none is left.
    static void TakeAll(std::vector<int>& taken, int any) {
        for (int descriptor = dup(any); descriptor >= 0; descriptor = dup(any)) {
            taken.push_back(descriptor);
        }
    }

    [[noreturn]] static void RunChild(const Options& options, int spare, Free free, int replies, int orders) {
        try {
            Server server(options);
            server.Put("digits", "0123456789");
            server.Put("large", std::string(std::size_t{4} << 20, 'l'));
            ServeOnce(server);
            const int highest = HighestDescriptor();
            const rlimit limit{.rlim_cur = static_cast<rlim_t>(highest + 1 + spare),
                               .rlim_max = static_cast<rlim_t>(highest + 1 + spare)};
            setrlimit(RLIMIT_NOFILE, &limit);
            std::vector<int> taken;
            if (free == Free::Top) {
                TakeAll(taken, orders);
                for (int i = 0; i < spare && !taken.empty(); ++i) {
                    close(taken.back());
                    taken.pop_back();
                }
            }
            // Kept open, as closing it would free one more.
            [[maybe_unused]] const ssize_t written = write(replies, server.Address().data(), server.Address().size());
            char order = 0;
            while (read(orders, &order, 1) == 1) { // Until the test closes its end.
                if (order == 't') {
                    TakeAll(taken, orders);
                }
                for (; order == 'g' && !taken.empty(); taken.pop_back()) {
                    close(taken.back());
                }
                [[maybe_unused]] const ssize_t done = write(replies, &order, 1);
            }
            for (const int descriptor : taken) { // So that the service stops with descriptors to spare, as it started.
                close(descriptor);
            }
        } catch (...) {
            _exit(1);
        }
        _exit(0);
    }

    pid_t m_Child = -1;
    int m_Orders = -1;
    int m_Replies = -1;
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
    std::vector<std::unique_ptr<RawClient>> calls;
    const auto call = [&] {
        calls.push_back(std::make_unique<RawClient>(server.Address()));
        calls.back()->Send(HeldCall());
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
    // A worker counts its upload out just after it lets the file go, and the gate hears of the closed calls in its own
    // time: on a busy machine, the first try may come before either, so it is made again until they have.
    for (const auto end = Clock::now() + 20s; Clock::now() < end;) {
        calls.clear();
        uploads.clear();
        for (int i = 0; i < 14; ++i) {
            call();
        }
        upload();
        uploads.back()->Receive(1s);
        if (uploads.back()->IsOpenAndSilent() && calls.front()->IsOpenAndSilent()) {
            break;
        }
    }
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
        {"bytes", {.head = 60s, .held = std::size_t{1} << 20}, HeldCall()},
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
    const ServiceInChild service(OptionsIn(folder), 64);
    // Let in with room to spare, as a request behind it is served, then the process runs out before the request has
    // come whole and its file is opened.
    RawClient visitor(service.Address());
    visitor.Send("GET /files/digits HTTP/1.1\r\nHost: here\r\nContent-Length: 2\r\n\r\n");
    RawClient behind(service.Address());
    behind.Send("GET /files/digits HTTP/1.1\r\nHost: here\r\n\r\n");
    ASSERT_THAT(behind.Receive(20s), StartsWith("HTTP/1.1 200"));
    service.TakeTheRest();
    visitor.Send("{}");
    EXPECT_THAT(visitor.Receive(20s), testing::AllOf(StartsWith("HTTP/1.1 503"), HasSubstr("cannot be opened")));
}

TEST(GateTest, PastTheReserveANewConnectionWaitsForRoomAndIsServedOnceThereIs) {
    const Testing::TempFolder folder;
    // Fewer free than the reserve that the gate leaves for the workers' files, an eighth of the limit.
    const ServiceInChild service(OptionsIn(folder), 2);
    // Longer than the gate trusts what it last counted of the descriptors that are not connections.
    std::this_thread::sleep_for(200ms);
    RawClient visitor(service.Address());
    visitor.Send("GET /files/digits HTTP/1.1\r\nHost: here\r\n\r\n");
    EXPECT_EQ(visitor.Receive(1s), "") << "let in with the reserve";
    service.GiveBack();
    EXPECT_THAT(visitor.Receive(20s), testing::AllOf(StartsWith("HTTP/1.1 200"), testing::EndsWith("0123456789")));
}

TEST(GateTest, ShortOfDescriptorsOrPlacesTheDownloadThatHasTakenNothingForLongestMakesRoom) {
    const struct {
        const char* bound;
        int spare;
        Patience patience;
        int downloads;
    } cases[] = {
        // Each holds its file beside its connection: together twice as many descriptors as are free.
        {"descriptors", 48, {.head = 60s, .idle = 60s, .window = 60s}, 24},
        {"connections", 512, {.head = 60s, .idle = 60s, .window = 60s, .waiting = 8}, 10},
    };
    const std::string get = "GET /files/large HTTP/1.1\r\nHost: here\r\n\r\n";
    for (const auto& [bound, spare, patience, count] : cases) {
        const Testing::TempFolder folder;
        const ServiceInChild service(OptionsIn(folder, patience), spare);
        // Each takes the head and a few KiB of its reply, and then nothing; the first stops well before the others.
        std::vector<std::unique_ptr<RawClient>> downloads;
        const auto end = Clock::now() + 20s;
        for (int i = 0; i < count; ++i) {
            downloads.push_back(std::make_unique<RawClient>(service.Address(), 4096));
            downloads.back()->Send(get);
            downloads.back()->Receive(std::max<Clock::duration>(end - Clock::now(), 1ms), "\r\n\r\n");
            if (i == 0) {
                std::this_thread::sleep_for(500ms);
            }
        }
        RawClient visitor(service.Address());
        visitor.Send("GET /files/digits HTTP/1.1\r\nHost: here\r\n\r\n");
        EXPECT_THAT(visitor.Receive(20s), testing::AllOf(StartsWith("HTTP/1.1 200"), testing::EndsWith("0123456789")))
            << bound;
        EXPECT_TRUE(downloads.front()->AwaitHangUp(20s)) << bound << ": the download that stopped first was kept";
        EXPECT_FALSE(downloads.back()->AwaitHangUp(100ms)) << bound << ": the newest download was let go";
    }
}

TEST(GateTest, TheReserveIsCountedTrueOnceFilesThatWereHeldAreClosed) {
    const Testing::TempFolder folder;
    constexpr int kSpare = 160;
    // Free descriptors low and high alike, so that the newest comes near the limit only once many are open.
    const ServiceInChild service(OptionsIn(folder, {.head = 60s, .idle = 60s, .window = 60s}), kSpare,
                                 ServiceInChild::Free::Any);
    const std::size_t idle = service.DescriptorsOpen();
    const std::string partial = "GET /files/digits HTTP/1.1\r\nHost: he";
    // More connections that wait for their heads than there is room for, then a request that the gate takes after them
    // all: how many of them the gate keeps.
    const auto kept = [&] {
        std::vector<std::unique_ptr<RawClient>> waiting;
        for (int i = 0; i < 3 * kSpare; ++i) {
            waiting.push_back(std::make_unique<RawClient>(service.Address()));
            waiting.back()->Send(partial);
        }
        RawClient visitor(service.Address());
        visitor.Send("GET /files/digits HTTP/1.1\r\nHost: here\r\n\r\n");
        visitor.Receive(20s);
        return std::count_if(waiting.begin(), waiting.end(),
                             [](const auto& client) { return client->IsOpenAndSilent(); });
    };
    const auto fresh = kept();
    ASSERT_TRUE(service.AwaitDescriptors([&](std::size_t open) { return open <= idle; }));
    {
        // Downloads that hold their files, with room to spare, while another connection comes.
        std::vector<std::unique_ptr<RawClient>> downloads;
        for (int i = 0; i < 40; ++i) {
            downloads.push_back(std::make_unique<RawClient>(service.Address(), 4096));
            downloads.back()->Send("GET /files/large HTTP/1.1\r\nHost: here\r\n\r\n");
            downloads.back()->Receive(20s, "\r\n\r\n");
        }
        RawClient visitor(service.Address());
        visitor.Send("GET /files/digits HTTP/1.1\r\nHost: here\r\n\r\n");
        ASSERT_THAT(visitor.Receive(20s), StartsWith("HTTP/1.1 200"));
    }
    ASSERT_TRUE(service.AwaitDescriptors([&](std::size_t open) { return open <= idle; }));
    EXPECT_NEAR(kept(), fresh, 2) << "the files closed are still counted as taken";
}

/// A gate on a listening socket of the test's own. Its handler keeps the requests handed on and, while the test holds
/// it, holds the gate's thread with the first, so that the test can have clients send what the gate reads only later.
class HeldGate {
public:
    explicit HeldGate(const Patience& patience)
        : m_Listening(socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0)), m_Held(patience.held), m_Sender(patience) {
        m_Gate.emplace(Listen(m_Listening), patience, m_Held, m_Sender,
                       [this](Arrival arrival) { Take(std::move(arrival)); });
    }
    ~HeldGate() {
        Release();
        m_Gate.reset();
        for (const int socket : m_Sockets) {
            Connections::Close(socket);
        }
        close(m_Listening);
        if (m_Unread >= 0) {
            close(m_Unread);
        }
    }
    HeldGate(const HeldGate&) = delete;
    HeldGate& operator=(const HeldGate&) = delete;

    [[nodiscard]] std::string Address() const {
        sockaddr_in address{};
        socklen_t length = sizeof address;
        getsockname(m_Listening, reinterpret_cast<sockaddr*>(&address), &length);
        return fmt::format("http://127.0.0.1:{}", ntohs(address.sin_port));
    }

    /// Has the sender hold a reply that its client never reads, on a connection of the test's own.
    void HoldAReply() {
        std::array<int, 2> ends{};
        if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK, 0, ends.data()) != 0) {
            throw Base::Error("no socket pair");
        }
        m_Unread = ends[1];
        m_Sender.Send({.socket = ends[0], .bytes = std::string(std::size_t{4} << 20, 'r')});
    }

    /// Waits until the gate holds its thread with the first request handed on.
    [[nodiscard]] bool AwaitHeld() {
        std::unique_lock lock(m_Mutex);
        return m_Changed.wait_for(lock, 20s, [this] { return m_Holding; });
    }
    void Release() {
        const std::scoped_lock lock(m_Mutex);
        m_Released = true;
        m_Changed.notify_all();
    }
    /// Whether a request that begins so is handed on within 20 s.
    [[nodiscard]] bool AwaitHandedOn(std::string_view start) {
        std::unique_lock lock(m_Mutex);
        return m_Changed.wait_for(lock, 20s, [&] {
            return std::ranges::any_of(m_HandedOn,
                                       [&](const std::string& request) { return request.starts_with(start); });
        });
    }

private:
    static int Listen(int listening) {
        sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        if (bind(listening, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || listen(listening, 64) != 0) {
            throw Base::Error("cannot listen on loopback");
        }
        return listening;
    }

    void Take(Arrival arrival) {
        std::unique_lock lock(m_Mutex);
        m_Sockets.push_back(arrival.socket);
        m_HandedOn.push_back(std::move(arrival.received));
        m_Holding = true;
        m_Changed.notify_all();
        m_Changed.wait(lock, [this] { return m_Released; });
    }

    int m_Listening;
    int m_Unread = -1;
    HeldBytes m_Held;
    Sender m_Sender;
    std::mutex m_Mutex;
    std::condition_variable m_Changed;
    bool m_Holding = false;
    bool m_Released = false;
    std::vector<int> m_Sockets;
    std::vector<std::string> m_HandedOn;
    std::optional<Gate> m_Gate;
};

TEST(GateTest, ReadsTheOldestBeforeClosingItToMakeRoomSoThatAWholeRequestIsHandedOn) {
    const struct {
        const char* bound;
        Patience patience;
        std::string pushing; ///< Sent by the connection that needs the room.
    } cases[] = {
        {"connections", {.head = 60s, .waiting = 3}, ""},
        {"bytes", {.head = 60s, .held = std::size_t{48} << 10}, HeldCall()},
    };
    for (const auto& [bound, patience, pushing] : cases) {
        HeldGate gate(patience);
        RawClient oldest(gate.Address());
        oldest.Send("GET /oldest HTTP/1.1\r\nHost: he");
        RawClient next(gate.Address());
        next.Send("GET /next HTTP/1.1\r\nHost: he");
        RawClient first(gate.Address());
        first.Send("GET /first HTTP/1.1\r\nHost: here\r\n\r\n");
        ASSERT_TRUE(gate.AwaitHeld()) << bound;
        // While the gate is held, the oldest's request comes whole, the sender takes a place, and then one comes that
        // needs room.
        oldest.Send("re\r\n\r\n");
        gate.HoldAReply();
        RawClient newest(gate.Address());
        newest.Send(pushing);
        gate.Release();
        EXPECT_TRUE(gate.AwaitHandedOn("GET /oldest")) << bound << ": a whole request was closed";
        next.Receive(20s);
        EXPECT_TRUE(next.IsClosed()) << bound << ": the next oldest was kept";
    }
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

/*
 * Runs the HTTP client against servers on loopback: the project's own service for ordinary replies
 * and chosen faults, and small peers that trickle, drop the line or send too much. A request is
 * driven by Poll() or Wait(), which also call its chunk handler, and is then judged by its result,
 * status, error text and bytes. Forms are checked by their encoding, and uploads by what the
 * service logged.
 */
#include "base/Error.h"
#include "engine/net/HttpForm.h"
#include "engine/net/HttpRequest.h"
#include "engine/net/HttpUpload.h"
#include "tests/engine/net/DroppingServer.h"
#include "tests/engine/net/HostileServer.h"
#include "tests/support/Folders.h"
#include "tests/support/TrickleServer.h"
#include "tools/service/Server.h"

#include <gmock/gmock.h>

#include <future>

namespace Engine {
namespace {

using namespace std::chrono_literals;
using Service::Fault;

class HttpTest : public testing::Test {
protected:
    HttpTest() {
        // The digits of 0, 1, 2 and so on in a row, so that a lost or shifted piece changes the
        // text. The size makes the body arrive in many chunks.
        for (int i = 0; contents.size() < 700'000; ++i) {
            contents += std::to_string(i);
        }
        url = server.Put("file", contents);
    }

    Testing::TempFolder folder;
    // Declared after the folder, so it is destroyed before the folder that it serves from.
    Service::Server server{{.folder = folder.Path(), .key = "key"}};
    std::string contents;
    std::string url;
};

TEST_F(HttpTest, StreamsSmallChunksWithTheStatusKnownFirst) {
    HttpRequest request = HttpRequest::Get(url);
    // Leaves out the first five bytes, which turns the status into 206 and the body into
    // contents.substr(5).
    request.SetHeader("Range", "bytes=5-");
    std::string received;
    request.SetChunkHandler([&](Base::ByteView chunk) {
        EXPECT_EQ(request.Status(), 206);
        EXPECT_FALSE(request.IsDone());
        EXPECT_TRUE(!chunk.empty() && chunk.size() <= 4096);
        received += Base::AsText(chunk);
    });
    request.Wait();
    EXPECT_EQ(request.Result(), HttpResult::Success);
    // Compared inside EXPECT_TRUE so that a mismatch does not print two texts of 700,000 bytes.
    EXPECT_TRUE(received == contents.substr(5));
    EXPECT_EQ(request.DownloadedBytes(), std::ssize(received));
    EXPECT_THAT(request.ReplyHeader("content-range").value_or(""), testing::StartsWith("bytes 5-"));
    // The request object still exists here: a finished one no longer counts as running.
    EXPECT_EQ(HttpRequest::RunningCount(), 0);
}

TEST_F(HttpTest, CanBeDestroyedInsideItsChunkHandler) {
    // Held in an optional so that the handler can destroy the request while its Poll() is still on
    // the stack.
    std::optional request = HttpRequest::Get(url);
    int chunks = 0;
    request->SetChunkHandler([&](Base::ByteView) {
        ++chunks;
        request.reset();
    });
    while (request) {
        // This holds for the call in which the request is destroyed, too: Poll() must return false
        // without using the object again.
        EXPECT_FALSE(request->Poll());
    }
    // The body is far longer than one chunk, so a second call would show that the transfer
    // outlived its request.
    EXPECT_EQ(chunks, 1);
    EXPECT_EQ(HttpRequest::RunningCount(), 0);
}

TEST_F(HttpTest, TellsAnErrorStatusFromABrokenConnection) {
    const std::pair<Fault, HttpResult> cases[] = {{Fault::ErrorPage, HttpResult::ProtocolError},
                                                  {Fault::Reset, HttpResult::ConnectionError},
                                                  {Fault::ShortBody, HttpResult::ConnectionError},
                                                  {Fault::Silence, HttpResult::ConnectionError}};
    for (const auto& [fault, result] : cases) {
        server.Fail("file", fault, 1);
        HttpRequest request = HttpRequest::Get(url);
        // Silence ends by nothing but the timeout; the other faults must be noticed without one.
        request.SetTimeout(fault == Fault::Silence ? 50ms : 0ms);
        // A reply that breaks off may have streamed a part with status 200, but the body of an
        // error page must not reach the handler.
        request.SetChunkHandler([&](Base::ByteView) { EXPECT_EQ(request.Status(), 200) << "an error page streamed"; });
        request.Wait();
        EXPECT_EQ(request.Result(), result) << static_cast<int>(fault);
        EXPECT_NE(request.Error(), "");
    }
}

TEST_F(HttpTest, AReplyThatTricklesBelowTheFloorFailsAndOneAboveItIsTaken) {
    // 600 bytes a byte each 100 ms: a minute to come, never silent for long.
    Testing::TrickleServer trickle(600, 100ms);
    const std::pair<std::string, HttpResult> cases[] = {{trickle.Address() + "/file", HttpResult::ConnectionError},
                                                        {url, HttpResult::Success}};
    for (const auto& [address, result] : cases) {
        SCOPED_TRACE(address);
        HttpRequest request = HttpRequest::Get(address);
        // The trickle brings about 10 bytes a second, far below the floor of 1024, yet no single
        // pause is long. The local service is well above the floor.
        request.SetLowSpeedLimit(1024, 1s);
        request.SetChunkHandler([](Base::ByteView) {});
        request.Wait();
        EXPECT_EQ(request.Result(), result) << request.Error();
        if (result == HttpResult::ConnectionError) {
            EXPECT_THAT(request.Error(), testing::HasSubstr("too slow"));
            // Fewer than all 600 bytes shows that the request was given up midway and not after
            // the last byte.
            EXPECT_LT(request.DownloadedBytes(), 600);
        }
    }
}

TEST_F(HttpTest, APostGoesOutOnceAndALineLostAfterItIsItsFailure) {
    Testing::DroppingServer peer;
    const auto streamed = [](std::string url) {
        return HttpRequest::Post(
            std::move(url), 3,
            [left = std::string("abc")](std::span<std::uint8_t> buffer) mutable {
                const std::size_t count = std::min(buffer.size(), left.size());
                std::copy_n(left.begin(), count, buffer.begin());
                left.erase(0, count);
                return count;
            },
            "text/plain");
    };
    std::vector<HttpRequest> posts;
    // One POST holds its body in memory and the other streams it, since a body that could be sent
    // again must not be either.
    posts.push_back(HttpRequest::Post(peer.Address() + "/api/serial", Base::ToBytes("a=1"), "text/plain"));
    posts.push_back(streamed(peer.Address() + "/api/serial"));
    for (int i = 0; i < std::ssize(posts); ++i) {
        SCOPED_TRACE(i);
        // A connection kept alive by an earlier exchange is the one that a POST would be sent on.
        HttpRequest warm = HttpRequest::Get(peer.Address() + "/warm");
        warm.Wait();
        ASSERT_EQ(warm.Text(), "ok");
        posts[i].Wait();
        EXPECT_EQ(posts[i].Result(), HttpResult::ConnectionError);
        EXPECT_NE(posts[i].Error(), "");
        // Each POST adds exactly one; a silent second attempt would make the count run ahead.
        EXPECT_EQ(peer.PostsTaken(), i + 1);
    }
}

TEST(HttpBoundTest, KeepsAReplyWithinItsBoundAndNamesTheBound) {
    constexpr std::size_t kBound = 1'000'000;
    const std::string lengthHead = "HTTP/1.1 200 OK\r\nConnection: close\r\nContent-Length: ";
    // With no length declared, the end of the connection is the end of the body.
    const std::string unknownHead = "HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n";
    struct Case {
        const char* name;
        std::string head;
        std::optional<std::int64_t> bodyBytes; // None: the body never comes.
        bool kept;
    };
    // The declared length of 2147483648 is 2^31, one more than a signed 32-bit number holds. Its
    // body never comes, so the refusal must rest on the header alone. The undeclared length can be
    // refused only while the bytes arrive.
    const Case cases[] = {
        {"exactly the bound", lengthHead + "1000000\r\n\r\n", 1'000'000, true},
        {"a declared length past it", lengthHead + "2147483648\r\n\r\n", std::nullopt, false},
        {"an undeclared length past it", unknownHead, 3'000'000, false},
        {"an error page past it", "HTTP/1.1 500 Oops\r\nConnection: close\r\n\r\n", 3'000'000, false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        Testing::HostileServer peer(test.head, test.bodyBytes);
        HttpRequest request = HttpRequest::Get(peer.Address() + "/api/version");
        request.SetMaxKeptBytes(kBound);
        request.SetTimeout(30s); // Reached only if a declared length is not refused at once.
        request.Wait();
        // The capacity is checked and not the size, so a buffer that grows by doubling may not
        // pass the bound either, even for a reply that fits exactly.
        EXPECT_LE(request.Body().capacity(), kBound);
        if (test.kept) {
            EXPECT_EQ(request.Result(), HttpResult::Success) << request.Error();
            EXPECT_EQ(request.Body().size(), kBound);
        } else {
            EXPECT_EQ(request.Result(), HttpResult::ConnectionError);
            EXPECT_EQ(request.Error(), "The reply is longer than the 1000000 bytes that are kept of it");
        }
    }
}

TEST(HttpBoundTest, NamesAnOverlongHeadLineOrAddress) {
    // Longer than the 102,400 bytes allowed to one line of the head.
    const std::string junk(200'000, 'a');
    struct Case {
        const char* name;
        std::string head;
        std::string error;
    };
    const Case cases[] = {
        {"a long header", "HTTP/1.1 200 OK\r\nX-Junk: " + junk + "\r\nContent-Length: 0\r\n\r\n",
         "A line of the reply's head (HTTP 200) is longer than 100 KiB (102400 bytes)"},
        {"a long redirect address", "HTTP/1.1 302 Found\r\nLocation: http://127.0.0.1/" + junk + "\r\n\r\n",
         "A line of the reply's head (HTTP 302) is longer than 100 KiB (102400 bytes)"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        // No filler follows, so the head alone must cause the failure.
        Testing::HostileServer peer(test.head, 0);
        HttpRequest request = HttpRequest::Get(peer.Address() + "/");
        request.Wait();
        EXPECT_EQ(request.Result(), HttpResult::ConnectionError);
        EXPECT_EQ(request.Error(), test.error);
    }

    HttpRequest request = HttpRequest::Get("http://127.0.0.1/" + std::string(HttpRequest::kMaxAddressLength, 'a'));
    EXPECT_TRUE(request.Poll());
    EXPECT_EQ(request.Error(), "The address is 8000017 bytes long, more than the 8000000 that are sent");
}

TEST_F(HttpTest, ReadsNoLocalFileAndTakesNoForgedHeader) {
    HttpRequest request = HttpRequest::Get("file://" + folder / "files/file");
    // The line break would turn the rest of the value into a header of its own. The request stays
    // usable after the refusal.
    EXPECT_THROW(request.SetHeader("A", "b\r\nC: d"), Base::Error);
    EXPECT_TRUE(request.Poll());
    EXPECT_EQ(request.Result(), HttpResult::ConnectionError);
    EXPECT_EQ(request.Text(), "");
}

TEST_F(HttpTest, EncodesAFormByWhatItHolds) {
    HttpForm form;
    form.AddField("a b", "鼓&=");
    form.AddField("c", "");
    HttpRequest::Post(server.Address() + "/any", form).Wait();
    const Service::LoggedRequest sent = server.TakeRequests().at(0);
    EXPECT_EQ(sent.contentType, "application/x-www-form-urlencoded");
    // A space becomes %20 and not "+", 鼓 becomes its three UTF-8 bytes, and an empty field keeps
    // its name and "=".
    EXPECT_EQ(sent.body, "a%20b=%E9%BC%93%26%3D&c=");

    // With a file the form changes to multipart. The type comes from the PNG signature at the
    // start of the bytes, as the name has no extension, and the quote in the name is written %22
    // because a bare one would end the quoted name.
    form.AddFile("file", Base::ToBytes("\x89PNG\r\n\x1a\n."), "a\"b");
    EXPECT_THAT(std::string(Base::AsText(form.Encode())),
                testing::HasSubstr("name=\"file\"; filename=\"a%22b\"\r\nContent-Type: image/png\r\n\r\n"));
}

TEST_F(HttpTest, AnUploadIsWrittenOnOneThreadAndAwaitedOnAnother) {
    HttpUpload upload(server.Address() + "/any", "text/plain", 6, 5min);
    // Wait() runs on the second thread while this one writes the six announced bytes in two
    // halves.
    auto reply = std::async(std::launch::async, [&] { return upload.Wait(); });
    upload.Write(Base::AsBytes("abc"));
    // Once nothing is pending, the first half has been taken, so the second is written into a
    // transfer already under way.
    while (upload.PendingBytes() > 0) {
        std::this_thread::sleep_for(1ms);
    }
    upload.Write(Base::AsBytes("def"));
    // The service has nothing at this path but still reads and logs the whole body.
    EXPECT_EQ(reply.get().status, 404);
    EXPECT_EQ(server.TakeRequests().at(0).body, "abcdef");

    HttpUpload unfinished(server.Address() + "/any", "text/plain", 6, 5min);
    // None of the six announced bytes was written; the abort is what lets Wait() return.
    unfinished.Abort();
    EXPECT_EQ(unfinished.Wait().result, HttpResult::ConnectionError);
}

} // namespace
} // namespace Engine

/*
 * Runs the uploader against an HTTP server on the loopback address, so that requests, failures,
 * stalls and cancelling are seen from both ends. The server's handlers run on its own threads, and
 * share the scripted replies and the notes with the test under a mutex. The fixture's constructor
 * points the uploader at that server before each test body runs. A test then queues uploads and
 * steps the engine until the callbacks have put enough texts in `results`, and checks those
 * against what the server noted.
 */
#include "tools/upload/CloudUploader.h"

#include "base/Stream.h"
#include "tests/engine/support/EngineTest.h"

#include <gmock/gmock.h>
#include <httplib.h>
#include <sys/resource.h>

namespace {

using GM::CloudUploader;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

constexpr const char* kGrant = R"({"code": "200", "data": {"token": "T0KEN", "key": "a/b", "download_url": "there"}})";
// About 190 MiB, so that holding the whole file in memory would go far past the 32 MiB that the
// streaming test allows.
constexpr std::int64_t kLargeFile = 200'000'000;

/// A service with canned replies, whose storage counts what it is sent and keeps none of it.
class Cloud {
public:
    struct Reply {
        std::string body;
        int status = 200;
    };
    struct Script {
        Reply token{kGrant};
        Reply storage{"{}"};
    };

    Cloud() {
        m_Server.Post("/token", [this](const httplib::Request& request, httplib::Response& response) {
            // Noted before it is answered, so the note is there by the time the upload's result
            // can be.
            Note(request.body);
            Answer(response, &Script::token);
        });
        m_Server.Post("/upload", [this](const auto&, httplib::Response& response, const httplib::ContentReader& read) {
            read([this](const auto& part) { return Note(part.name + ";" + part.filename + ";" + part.content_type); },
                 [this](const char*, std::size_t length) {
                     received += static_cast<std::int64_t>(length);
                     // Holding the reader here leaves the rest of the body unread, which is how a
                     // stalled line looks to the sender.
                     Stall();
                     return true;
                 });
            Answer(response, &Script::storage);
        });
        m_Server.Post("/silence", [this](const httplib::Request&, httplib::Response&) { Stall(); });
        // The port is bound before the thread starts, so the address is known at once and
        // connections can be made to it.
        address = "http://127.0.0.1:" + std::to_string(m_Server.bind_to_any_port("127.0.0.1"));
        m_Thread = std::jthread([this] { m_Server.listen_after_bind(); });
        while (!m_Server.is_running()) {
            std::this_thread::yield();
        }
    }

    ~Cloud() {
        // Cleared first: a handler still waiting in Stall() would never return, and the server's
        // thread could not be joined.
        isStalled = false;
        m_Server.stop();
    }

    // Replaces both replies at once. One that the script leaves out takes its default, so a script
    // with only a `token` has a storage that answers "{}".
    void Follow(Script script) {
        const std::scoped_lock lock(m_Mutex);
        m_Script = std::move(script);
    }

    /// Each token request's body, and each form part's "name;file name;type".
    std::vector<std::string> TakeNotes() {
        const std::scoped_lock lock(m_Mutex);
        return std::exchange(m_Notes, {});
    }

    std::string address;
    std::atomic<std::int64_t> received = 0;
    std::atomic<bool> isStalled = false;

private:
    void Stall() const {
        while (isStalled) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }

    // Returns true because httplib stops reading a form when the callback for a part's header
    // returns false.
    bool Note(std::string text) {
        const std::scoped_lock lock(m_Mutex);
        m_Notes.push_back(std::move(text));
        return true;
    }

    void Answer(httplib::Response& response, Reply Script::* which) {
        const std::scoped_lock lock(m_Mutex);
        response.status = (m_Script.*which).status;
        response.set_content((m_Script.*which).body, "application/json");
    }

    std::mutex m_Mutex;
    Script m_Script;
    std::vector<std::string> m_Notes;
    httplib::Server m_Server;
    // Declared last, so that it is destroyed, and thereby joined, before the server, notes and
    // mutex that its work uses.
    std::jthread m_Thread;
};

class CloudUploaderTest : public Testing::EngineTest {
protected:
    CloudUploaderTest() {
        uploader.SetUploadURL(cloud.address + "/upload");
        uploader.SetDefaultTokenURL(cloud.address + "/token");
        uploader.SetTokenOutTime(1e9F); // Game time races here.
        // Signs by writing the members out as "name=value&", so that a test can read in the notes
        // what was to be signed.
        uploader.SetAccount({"demo", [](const auto& members) {
                                 std::string text;
                                 for (const auto& [name, value] : members) {
                                     text += name + "=" + value + "&";
                                 }
                                 return Base::ToBytes(text);
                             }});
    }

    [[nodiscard]] CloudUploader::Content File(std::int64_t length) const {
        // Every call uses the same path, so two contents made here share one file, with the length
        // set last.
        Base::FileStream(folder / "file", Base::FileMode::Create).SetLength(length);
        return {folder / "file"};
    }

    // The bytes start as a PNG does while the type given is text/html. The first test expects
    // image/png at the storage, so the bytes decide.
    static CloudUploader::Content Bytes() { return {"label", Base::ToBytes("\x89PNG\r\n\x1a\n..."), "text/html"}; }

    void Queue(CloudUploader::Content content) {
        uploader.Upload(std::move(content), CloudUploader::TokenRequest{.prePath = "[AB]/"}, callbacks);
    }

    std::vector<std::string> AwaitResults(std::size_t count) {
        // May return more than `count` texts, or fewer when the wait runs out, and leaves
        // `results` empty for the next check.
        EXPECT_TRUE(StepUntil([&] { return results.size() >= count; }));
        return std::exchange(results, {});
    }

    Cloud cloud;
    CloudUploader& uploader = CloudUploader::Instance();
    /// Each upload's download address or error.
    std::vector<std::string> results;
    // Serves for success and failure alike, as both pass their text as the third argument.
    GM::CloudUploadSuccessCallback record = [this](auto&, auto&, auto& text) { results.push_back(text); };
    GM::CloudUploadCallbacks callbacks{record, record};
};

TEST_F(CloudUploaderTest, SendsFilesAndBytesInTurn) {
    Queue(File(0));
    // This upload brings its token reply with it, so the notes below hold one token request for
    // two uploads.
    EXPECT_TRUE(uploader.Upload(Bytes(), kGrant, callbacks));
    EXPECT_THAT(AwaitResults(2), ElementsAre("there", "there"));
    EXPECT_THAT(cloud.TakeNotes(),
                ElementsAre(testing::MatchesRegex("nonceStr=[0-9a-f]{32}&path=\\[AB]/&program_name=demo&"),
                            "key;;text/plain; encoding=utf-8", "token;;text/plain; encoding=utf-8",
                            "file;a/b;application/octet-stream", StartsWith("token;"), StartsWith("key;"),
                            "file;a/b;image/png"));

    // A reply cut short is refused before Upload returns, so no step is needed. The token in it
    // must show up neither in the error nor in the log.
    EXPECT_FALSE(uploader.Upload(Bytes(), R"({"token": "T0KEN)", callbacks));
    EXPECT_THAT(results, ElementsAre(AllOf(StartsWith("解析Token错误:"), Not(HasSubstr("T0KEN")))));
    EXPECT_FALSE(log.Contains("T0KEN"));
}

TEST_F(CloudUploaderTest, AsksForEachTokenWithANonceOfItsOwn) {
    // The service takes a token request that the publisher signs once: one sent again gets no token.
    Queue(Bytes());
    Queue(File(0));
    AwaitResults(2);
    std::vector<std::string> nonces;
    for (const std::string& note : cloud.TakeNotes()) {
        // Only token requests start with the nonce; the notes of form parts are passed over.
        if (note.starts_with("nonceStr=")) {
            nonces.push_back(note.substr(0, note.find('&')));
        }
    }
    ASSERT_EQ(nonces.size(), 2);
    EXPECT_NE(nonces[0], nonces[1]);
}

TEST_F(CloudUploaderTest, EveryCallerHearsOfAFailure) {
    const struct {
        Cloud::Script script;
        const char* error;
        // How many of the two queued uploads ask for a token. With 1, the first one's failure is
        // also handed to the second; with 2, the second is still tried.
        int uploadsTried;
    } cases[] = {
        {{.token = {"", 500}}, "获取Token失败:HTTP 500", 1},
        {{.token = {std::string((std::size_t{1} << 20) + 1, ' ')}},
         "获取Token失败:The reply is longer than the 1 MiB (1048576 bytes) that are kept of it",
         1},
        {{.token = {"null"}}, "解析Token错误:", 1},
        {{.token = {R"({"code": 995, "data": null})"}}, "解析Token错误:", 1},
        {{.token = {R"({"data": {"token": "t", "key": "k"}})"}}, "校验Token错误", 1},
        {{.token = {R"({"data": {"token": "t", "key": "k\"\r\n", "download_url": "u"}})"}}, "校验Token错误", 1},
        {{.storage = {"", 503}}, "上传文件数据流错误:HTTP 503", 1},
        {{.storage = {"<html>"}}, "上传文件数据流错误:", 1},
        {{.storage = {R"({"error": "bucket full"})"}}, "bucket full", 2},
    };
    for (const auto& [script, error, uploadsTried] : cases) {
        for (const CloudUploader::Content& content : {File(100), Bytes()}) {
            // Cut to 100 characters, as one of the replies is a blank text of 1048577 bytes, one
            // more than is kept.
            SCOPED_TRACE((script.token.body + script.storage.body).substr(0, 100) + content.filePath);
            cloud.Follow(script);
            // Both are queued before any step, so the second is waiting when the first one fails.
            Queue(content);
            Queue(content);
            EXPECT_THAT(AwaitResults(2), ElementsAre(StartsWith(error), StartsWith(error)));
            EXPECT_THAT(cloud.TakeNotes(), testing::Contains(StartsWith("nonceStr")).Times(uploadsTried));
        }
    }
    // Back to the good replies, so that only the missing file can be the cause of the error.
    cloud.Follow({});
    Queue({folder / "missing"});
    EXPECT_THAT(AwaitResults(1), ElementsAre(HasSubstr("missing")));

    cloud.TakeNotes();
    uploader.SetDefaultTokenURL("");
    Queue(Bytes());
    EXPECT_THAT(AwaitResults(1), ElementsAre(StartsWith("校验Token错误")));
    EXPECT_THAT(cloud.TakeNotes(), ElementsAre()) << "nothing is sent without a token";
}

TEST_F(CloudUploaderTest, GivesUpOnASilentTokenService) {
    cloud.isStalled = true;
    uploader.SetDefaultTokenURL(cloud.address + "/silence");
    uploader.SetTokenOutTime(2);
    Queue(Bytes());
    // The limit is 2 seconds: nothing may be reported at 1.9, and the timeout must be there at
    // 2.1.
    StepSeconds(1.9F);
    EXPECT_THAT(results, ElementsAre());
    StepSeconds(0.2F);
    EXPECT_THAT(results, ElementsAre("获取Token超时"));
}

TEST_F(CloudUploaderTest, ACallbackThatThrowsDoesNotStallTheQueue) {
    uploader.Upload(Bytes(), kGrant, GM::CloudUploadCallbacks([](auto&...) { throw Base::Error("disk full"); }));
    Queue(Bytes());
    EXPECT_THAT(AwaitResults(1), ElementsAre("there"));
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("disk full")));
}

TEST_F(CloudUploaderTest, StreamsALargeFileEvenWhenTheLineStalls) {
    const auto peakKiB = [] {
        // The peak of the whole process, which Linux gives in KiB. It never falls, so a difference
        // shows only growth past the earlier peak.
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        return usage.ru_maxrss;
    };
    Queue(File(1)); // Loads the libraries and starts the threads.
    AwaitResults(1);
    const long before = peakKiB();

    cloud.received = 0;
    cloud.isStalled = true;
    Queue(File(kLargeFile));
    ASSERT_TRUE(StepUntil([&] { return cloud.received > 0; }));
    // Time for an uploader that reads ahead of the line to fill memory with the file.
    StepSeconds(5);
    cloud.isStalled = false;
    EXPECT_THAT(AwaitResults(1), ElementsAre("there"));
    // The count includes the form's other parts: with 3 bytes of key and 5 of token it passes the
    // file's own length.
    EXPECT_GT(cloud.received, kLargeFile);
    RecordProperty("addedKiB", std::to_string(peakKiB() - before));
#if !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)
    EXPECT_LT(peakKiB() - before, 32 * 1024);
#endif
}

TEST_F(CloudUploaderTest, CancellingAndQuittingCutAnUploadShort) {
    cloud.isStalled = true;
    const auto startLargeUpload = [&] {
        // The count is not reset between the two rounds, so each waits for it to grow.
        const std::int64_t before = cloud.received;
        Queue(File(kLargeFile));
        Queue(Bytes());
        ASSERT_TRUE(StepUntil([&] { return cloud.received > before; }));
    };
    startLargeUpload();
    uploader.CancelAllUpload();
    // The upload under way and the one still waiting are both told, before CancelAllUpload
    // returns.
    EXPECT_THAT(std::exchange(results, {}), ElementsAre("上传已取消", "上传已取消"));

    startLargeUpload();
    // The storage is still stalled here, so quitting cannot count on an answer from it, and no
    // callback may run.
    runtime.reset();
    EXPECT_THAT(results, ElementsAre());
}

} // namespace

/*
 * Runs a real server inside the test process, over a temporary folder, and talks to it through
 * HTTP requests and raw sockets. The fixture owns the folder and the server, and its helpers sign
 * requests, upload files and register releases much as the release tool and the app would. A
 * release has to be uploaded before it is registered, and its files before the map and the version
 * file that name them. Many tests stop the server, change or copy what it left on the disk, and
 * start another over the same folder to see what it kept. Others hold many slow connections open
 * at once and time an ordinary request beside them, or make chosen disk operations fail.
 */
#include "tools/service/Server.h"

#include "base/Error.h"
#include "base/File.h"
#include "base/Text.h"
#include "engine/net/HttpForm.h"
#include "engine/net/HttpRequest.h"
#include "tests/support/Folders.h"
#include "tests/tools/service/Clients.h"
#include "tools/service/Quoted.h"
#include "tools/service/Signing.h"

#include <arpa/inet.h>
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <malloc.h>
#include <netinet/in.h>
#include <nlohmann/json.hpp>
#include <openssl/sha.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <thread>

namespace Service {
namespace {

namespace fs = std::filesystem;
using Engine::HttpRequest;
using nlohmann::json;

// Signed apart from our own code, with the app's key "key" or the publisher's key "publisher".
const json kSerialNumber = {{"cmd", "get"},
                            {"sign", "DEF2D2A3C5142A74D9E972652A13E16A6F3C824AC126959DA1D6B31EE72610EE"}};
// Carries no nonce, so the same request can be sent as often as a test likes: the app's requests
// are not taken once only.
const json kVersion = {{"platform", "Linux"},
                       {"program_name", "lanternvale"},
                       {"sign", "DA26FFF146BDB84D7A617EEF586A5C5B7B5C101BCAA7DFF494C07B221F94B467"}};
const json kRegistration = {{"config_json", "http://a/b"},
                            {"nonceStr", "registration"},
                            {"platform", "Linux"},
                            {"program_name", "lanternvale"},
                            {"sign", "C327D45EAC838EF6D1047DB66980B3D2751877A6115C800220AFF3AAB4901B09"}};
// Has no nonce, yet the answer expected is 995 for the wrong key and not the 400 for a missing
// nonce: the signature is to be checked first.
const json kAppsRegistration = {{"config_json", "http://a/b"},
                                {"platform", "Linux"},
                                {"program_name", "lanternvale"},
                                {"sign", "1DBAB50C091619B8AB966F4A01DEA189AA05445067E19C19E45C913D53579E62"}};
const json kAppsToken = {{"path", "[AB]/1/"},
                         {"sign", "375F4EB8F0D9076B1DE88C710F951F6F620DD1D8B1DDFF7DA142EBE3B2BC0BDC"}};
// Signed with the publisher's key, so that the 400 it meets is for its path, which climbs out of
// the storage, and not for its signature.
const json kEscapingToken = {{"nonceStr", "escaping"},
                             {"path", "../"},
                             {"sign", "5CE6250CFFF00D832CF89E5F05CE81AF9DC47CFA886B9BCE30B6599304D92FF2"}};
// The length is given with the path, as a std::string made from the bare literal would end at the
// NUL and hold just "a".
const json kNulToken = {{"nonceStr", "nul"},
                        {"path", std::string("a\0b/", 4)},
                        {"sign", "1B7B6C540173AC71B0B591383D2EF88AD757941C48982475176D22733BCFD0B0"}};
constexpr const char* kTokenPath = "/common/publicfunc/getCloudUploadInfo";

/// The members and their "sign" with the key, for requests that the test makes up as it goes.
json Signed(json members, const std::string& key) {
    // The members {"cmd": "get"} with the key "key" give the text "cmd=get&SecretKey=key", whose
    // SHA-256 is the signature. The values must be strings, as get throws for another type, and
    // "sign" must not be among the members yet, or it would be signed too.
    std::string text;
    for (const auto& [name, value] : members.items()) { // In name order, as json keeps its members.
        text += name + "=" + value.get<std::string>() + "&";
    }
    text += "SecretKey=" + key;
    std::array<unsigned char, SHA256_DIGEST_LENGTH> digest{};
    SHA256(reinterpret_cast<const unsigned char*>(text.data()), text.size(), digest.data());
    std::string sign;
    for (const unsigned char byte : digest) {
        // Two digits for each byte, in capitals: 10 becomes "0A". Without the padding the
        // signature would come out shorter than 64 digits.
        sign += fmt::format("{:02X}", byte);
    }
    members["sign"] = sign;
    return members;
}

/// A request that the publisher signs, with a nonce of its own.
json Publishers(json members) {
    // The nonce goes in before the signing, so that the signature covers it. Two calls with the
    // same members give two different requests; a test that wants to send one again has to keep
    // what this returned.
    members["nonceStr"] = RandomName();
    return Signed(std::move(members), "publisher");
}

/// An upload token's request, which each call makes anew.
json Token() {
    return Publishers({{"path", "[AB]/1/"}});
}

using namespace std::chrono_literals;

/// What this process holds from malloc now, on all its threads, the service's included.
std::size_t HeldBytes() {
    // Blocks that malloc takes from its arenas and large ones that it maps on their own are
    // counted apart, so both are added. What has been freed is in neither, even where the process
    // has not given it back to the system.
    const struct mallinfo2 held = mallinfo2();
    return held.uordblks + held.hblkhd;
}

// Gives each test a running server over a folder of its own, with "key" as the app's key and
// "publisher" as the publisher's. The helpers send real requests to whatever server runs at the
// time, so they need one: after a reset, or a start that threw, the server is empty until the next
// successful restart.
class ServerTest : public testing::Test {
protected:
    ServerTest() { Restart(); }

    // Passes no port, so the new server may listen elsewhere and addresses that the last one gave
    // may no longer be its own. The port is read back from what follows the last colon: an address
    // that ends in ":4567" gives 4567. If the server's constructor throws, port keeps its old
    // value.
    void Restart(std::string publisherKey = "publisher", Patience patience = {}) {
        server.reset();
        server.emplace(Options{.folder = folder / "service",
                               .key = "key",
                               .publisherKey = std::move(publisherKey),
                               .webFolder = folder / "web",
                               .patience = patience});
        port = std::stoi(server->Address().substr(server->Address().rfind(':') + 1));
    }

    /// A new server over the same folder, at the same address, so that the addresses that the last one gave are still
    /// its own.
    void RestartAtTheSameAddress() {
        // Uses the port that the last Restart read, and passes neither a web folder nor a
        // patience, so a test that set a patience loses it here.
        server.reset();
        server.emplace(Options{.folder = folder / "service", .key = "key", .publisherKey = "publisher", .port = port});
    }

    /// Uploads a release that is all there, as the release tool does, and returns the address of its version file.
    std::string StoreRelease(const std::string& name, int resourceVersion = 1) {
        // Asks for a token for each file, uploads the file under the key that came with it, and
        // returns the address where it can be fetched. The nonce is new each time, so the same
        // path can be asked for again and gives another key.
        const auto upload = [this](const std::string& path, const std::string& contents) {
            const json grant = Call(kTokenPath, Publishers({{"path", path}}))["data"];
            EXPECT_EQ(Upload(grant["key"], grant["token"], "", contents), json({{"key", grant["key"]}}));
            return grant["download_url"].get<std::string>();
        };
        // The order follows from the addresses: the map names the two files by theirs, and the
        // version file names the map by its own, so each has to be stored before the next can be
        // written.
        const std::string prefix = "[AB]/" + name + "/Linux/";
        const json map = {
            {{"resourceName", "ZellFrameworkVersion"}, {"cloudDownloadUri", upload(prefix, "list")}},
            {{"resourceName", "Base"}, {"cloudDownloadUri", upload(prefix, "base")}},
        };
        const json version = {{"InternalResourceVersion", resourceVersion},
                              {"CloudResMapUri", upload(prefix, map.dump())}};
        return upload("[Version]/Linux/", version.dump());
    }

    // Signs anew at each call, so registering an address a second time is a new request and not a
    // replay, and a refusal is about the release itself.
    json Register(const std::string& address, const std::string& platform = "Linux") {
        return Call("/api/register-version",
                    Publishers({{"config_json", address}, {"platform", platform}, {"program_name", "lanternvale"}}));
    }

    /// What an app on the platform is told to fetch.
    json CurrentVersion(const std::string& platform = "Linux") {
        // A reply without "data" gives null here, as [] adds the member to a json that is not
        // const. Turning that null into a std::string throws, which ends the test.
        return Call("/api/version", Signed({{"platform", platform}, {"program_name", "lanternvale"}}, "key"))["data"];
    }

    /// Asks for a small file while the test's other clients hold the server, and says how long the answer took.
    Clock::duration TimeAGet() {
        // Stored before the clock starts, so that the time is that of the connection and the
        // request alone.
        server->Put("digits", "0123456789");
        const auto start = Clock::now();
        RawClient visitor(server->Address());
        visitor.Send("GET /files/digits HTTP/1.1\r\nHost: here\r\n\r\n");
        // The wait is far longer than the 2 seconds that the callers allow, so a late answer is
        // still read and checked, and the time that it took is what fails.
        EXPECT_THAT(visitor.Receive(30s),
                    testing::AllOf(testing::StartsWith("HTTP/1.1 200"), testing::EndsWith("0123456789")));
        return Clock::now() - start;
    }

    /// Each client's connection closes by the deadline; returns what each received.
    static std::vector<std::string> AwaitClosing(const std::vector<std::unique_ptr<RawClient>>& clients,
                                                 Clock::time_point deadline) {
        // The deadline is one for all the clients, not one for each: what the first uses up is
        // gone for the next. Once it has passed, the others still get a millisecond, so that no
        // wait is negative and a connection that closed earlier can still be seen as closed.
        std::vector<std::string> received;
        for (const auto& client : clients) {
            received.push_back(client->Receive(std::max<Clock::duration>(deadline - Clock::now(), 1ms)));
            // The client's bytes have been added by now, so its number is one less than the size.
            EXPECT_TRUE(client->IsClosed()) << "client " << received.size() - 1 << " is still connected";
        }
        return received;
    }

    // Waits for the end of the request, so that the caller can read its status and text at once.
    static HttpRequest Finish(HttpRequest request) {
        request.Wait();
        return request;
    }
    // An empty range stands for a request for the whole file, which is answered with 200 and not
    // 206.
    static HttpRequest Get(const std::string& url, const std::string& range = "") {
        HttpRequest request = HttpRequest::Get(url);
        request.SetHeader("Range", range);
        return Finish(std::move(request));
    }
    // Gives the body of the reply and drops its HTTP status: the "code" or "error" that the tests
    // look at is in the JSON. A body that is not JSON makes parse throw.
    json Post(const std::string& path, const std::string& body, const std::string& type = "application/json") {
        return json::parse(Finish(HttpRequest::Post(server->Address() + path, Base::ToBytes(body), type)).Text());
    }
    json Call(const std::string& path, const json& body) { return Post(path, body.dump()); }
    // The token and the key go before the file, so that the server can judge them before the
    // file's bytes come. The default contents begin with a line break and two dashes, as a
    // boundary does, and end with a line break, so that a reader that is careless about either
    // would change them. The preamble is put in front of the encoded form.
    json Upload(const std::string& key, const std::string& token, const std::string& preamble,
                const std::string& contents = "\r\n--data\r\n") {
        Engine::HttpForm form;
        form.AddField("token", token);
        form.AddField("key", key);
        form.AddFile("file", Base::ToBytes(contents), key);
        return Post("/upload", preamble + std::string(Base::AsText(form.Encode())), form.ContentType());
    }

    // Declared before the server and so destroyed after it: the server stops while its folder is
    // still there.
    Testing::TempFolder folder;
    // Optional, so that a test can stop the server, change its files and start another within the
    // same test.
    std::optional<Server> server;
    /// The last that `Restart` took.
    int port = 0;
};

TEST_F(ServerTest, RefusesWhatIsNotSignedOrNotWhole) {
    // The signature stays that of "get", so it no longer fits the members. A request with no
    // signature at all gets the same code.
    json changed = kSerialNumber;
    changed["cmd"] = "set";
    EXPECT_EQ(Call("/api/drum-serial-number", changed)["code"], 995);
    EXPECT_EQ(Call("/api/drum-serial-number", {{"cmd", "get"}})["code"], 995);
    EXPECT_EQ(Post("/api/version", "[")["code"], 400);
    // A right signature for other members: it passes the check of the key and fails on what the
    // request lacks. The request after it lacks nothing, but no version is registered yet.
    EXPECT_EQ(Call("/api/version", kSerialNumber)["msg"], "'program_name' is missing");
    EXPECT_EQ(Call("/api/version", kVersion)["code"], 400);
    EXPECT_EQ(Call(kTokenPath, kEscapingToken)["code"], 400);
}

TEST_F(ServerTest, OnlyThePublishersKeyPublishes) {
    // Both are signed rightly, but with the app's key, which is not enough to publish.
    EXPECT_EQ(Call(kTokenPath, kAppsToken)["code"], 995);
    EXPECT_EQ(Call("/api/register-version", kAppsRegistration)["code"], 995);
    EXPECT_EQ(Call(kTokenPath, Token())["code"], 200);
    // Signed outside this program, so it would show a mistake that Signed and the server had in
    // common. The 409 proves that the signature was accepted, as a wrong one gives 995.
    const json signedApart = Call("/api/register-version", kRegistration);
    EXPECT_EQ(signedApart["code"], 409) << "signed right, but of a release that is not here";
    EXPECT_EQ(signedApart["msg"], "the version file 'http://a/b' is not an address of this storage");
    const std::string release = StoreRelease("1");
    EXPECT_EQ(Register(release)["code"], 200);
    // The app's key still does the rest.
    EXPECT_EQ(Call("/api/version", kVersion)["data"], release);
    EXPECT_EQ(Call("/api/drum-serial-number", kSerialNumber)["data"]["sn"], 1);

    // The second argument is the time when the token runs out, in seconds since 1970. Here it lies
    // tens of thousands of years ahead, so the token can be refused for its key alone and not for
    // its age.
    EXPECT_EQ(Upload("[AB]/1/x", MakeUploadToken("[AB]/1/x", 1LL << 40, "key"), "")["error"],
              "the token is not valid for this key")
        << "the app's key cannot make a token either";

    // Taken while the publisher's key still counts, to show that a token given earlier is worth
    // nothing to a server that has no such key.
    const json grant = Call(kTokenPath, Token())["data"];
    Restart("");
    EXPECT_EQ(Call(kTokenPath, Token())["code"], 995) << "without a publisher's key nobody publishes";
    EXPECT_TRUE(Upload(grant["key"], grant["token"], "")["error"].is_string());
    // The count goes on from 1 to 2, as the new server works over the same folder.
    EXPECT_EQ(Call("/api/drum-serial-number", kSerialNumber)["data"]["sn"], 2);
    server.reset();
    // The app's key is "key" as well, and a server with the same key for both must not start:
    // whoever held the app's key could publish.
    EXPECT_THROW(Restart("key"), Base::Error);
}

TEST_F(ServerTest, KeepsVersionsAndSerialNumbersAcrossARestart) {
    EXPECT_EQ(Call("/api/drum-serial-number", kSerialNumber)["data"]["sn"], 1);
    const std::string release = StoreRelease("1");
    EXPECT_EQ(Register(release)["code"], 200);
    Restart();
    EXPECT_EQ(Call("/api/drum-serial-number", kSerialNumber)["data"]["sn"], 2);
    // The address is compared as text and not fetched, since the new server may listen on another
    // port.
    EXPECT_EQ(Call("/api/version", kVersion)["data"], release);

    // JSON that breaks off after its first byte, as a state that cannot be read. The refusal has
    // to come from the constructor, before a request can be answered from an empty state.
    folder.Write("service/state.json", "{");
    EXPECT_THROW(Restart(), Base::Error) << "starting afresh would give out serial numbers twice";
}

TEST_F(ServerTest, TakesEachOfThePublishersRequestsOnceEvenAfterACrash) {
    // Builds and signs the request without sending it, so that the very same bytes can be sent a
    // first time and then again.
    const auto registration = [](const std::string& address) {
        return Publishers({{"config_json", address}, {"platform", "Linux"}, {"program_name", "lanternvale"}});
    };
    const std::string newerRelease = StoreRelease("newer");
    const json older = registration(StoreRelease("older"));
    const json newer = registration(newerRelease);
    const json token = Token();
    EXPECT_EQ(Call("/api/register-version", older)["code"], 200);
    EXPECT_EQ(Call("/api/register-version", newer)["code"], 200);
    EXPECT_EQ(Call(kTokenPath, token)["code"], 200);
    // What the disk holds as soon as the replies have come, as if the machine stopped then.
    fs::copy(folder / "service", folder / "crashed", fs::copy_options::recursive);

    // Runs twice, against the server that took the requests and against one started on the copied
    // folder. Taking the older registration again would put the older release back in place, so
    // the current version is checked as well as the refusals.
    const auto expectEachRefused = [&] {
        const json replayed = Call("/api/register-version", older);
        EXPECT_EQ(replayed["code"], 400);
        EXPECT_EQ(replayed["msg"], fmt::format("the nonce '{}' was taken before: a request that the publisher signs is "
                                               "taken once",
                                               older["nonceStr"].get<std::string>()));
        EXPECT_EQ(Call("/api/register-version", newer)["code"], 400);
        EXPECT_EQ(Call(kTokenPath, token)["data"], nullptr) << "one token request gives one token";
        EXPECT_EQ(Call("/api/version", kVersion)["data"], newerRelease);
    };
    expectEachRefused();
    // The server stops before its folder is swapped, so that it can neither write into the copy
    // nor keep files open in what is removed.
    server.reset();
    fs::remove_all(folder / "service");
    fs::rename(folder / "crashed", folder / "service");
    Restart();
    expectEachRefused();
}

TEST_F(ServerTest, TakesOnlyANonceThatThePublisherSigned) {
    // The app's requests keep their fixed nonces.
    const json serialNumber = Signed({{"cmd", "get"}, {"nonceStr", "brv4"}, {"program_name", "ulmo"}}, "key");
    // The same request with the same nonce is answered twice, with 1 and then 2: a nonce counts
    // only where the publisher signs.
    EXPECT_EQ(Call("/api/drum-serial-number", serialNumber)["data"]["sn"], 1);
    EXPECT_EQ(Call("/api/drum-serial-number", serialNumber)["data"]["sn"], 2);

    const json token = {{"nonceStr", "n"}, {"path", "[AB]/1/"}};
    EXPECT_EQ(Call(kTokenPath, Signed(token, "key"))["code"], 995);
    // The members are those of the good request, with the signature that another key gives. It
    // shares its nonce with the request before it and the one after it. If a refused request used
    // the nonce up, the good one would fail with 400.
    json forged = Signed(token, "publisher");
    forged["sign"] = Signed(token, "guess")["sign"];
    EXPECT_EQ(Call(kTokenPath, forged)["code"], 995);
    EXPECT_EQ(Call(kTokenPath, Signed(token, "publisher"))["code"], 200) << "a refused signature takes no nonce";

    // Each is signed rightly with the publisher's key, so that the nonce alone is at fault. 129
    // bytes is one more than the limit, and the newline comes back as \x0A, so that the message
    // stays on one line.
    const struct {
        json nonce;
        std::string error;
    } cases[] = {
        {nullptr, "'nonceStr' is missing"},
        {"", "'nonceStr' is empty"},
        {std::string(129, 'n'), "'nonceStr' is longer than 128 bytes"},
        {"a\nb", "'nonceStr' 'a\\x0Ab' holds a control character"},
    };
    for (const auto& [nonce, error] : cases) {
        json members = {{"path", "[AB]/1/"}};
        // A null stands for leaving the member out altogether, which is a different error from an
        // empty one.
        if (!nonce.is_null()) {
            members["nonceStr"] = nonce;
        }
        const json reply = Call(kTokenPath, Signed(members, "publisher"));
        EXPECT_EQ(reply["code"], 400) << error;
        EXPECT_EQ(reply["msg"], error);
    }
}

TEST_F(ServerTest, KeepsItsNoncesWholeWhenAnAdditionIsCutShort) {
    const json taken = Token();
    EXPECT_EQ(Call(kTokenPath, taken)["code"], 200);
    // The release is uploaded here, before the disk starts to fail, as each upload's token needs a
    // nonce kept as well.
    const json registration =
        Publishers({{"config_json", StoreRelease("new")}, {"platform", "Linux"}, {"program_name", "lanternvale"}});
    {
        // Returning true makes the operation fail. This fails just the sync of the nonces' file,
        // and for as long as the injector lives, so the block around it is what ends the fault.
        const Base::File::FaultInjector full([](Base::File::Operation operation, const std::string& path) {
            return operation == Base::File::Operation::Sync && path.ends_with("nonces.txt");
        });
        const json refused = Call("/api/register-version", registration);
        EXPECT_EQ(refused["code"], 400);
        // The message may say which file failed, but must not tell a client where the service
        // keeps it.
        EXPECT_THAT(refused["msg"].get<std::string>(), testing::AllOf(testing::HasSubstr("the file of nonces"),
                                                                      Not(testing::HasSubstr(folder.Path().string()))));
        EXPECT_EQ(Call("/api/version", kVersion)["code"], 400) << "nothing is registered";
    }
    // A machine that stopped half way through a line leaves it so.
    server.reset();
    // Two characters with no newline after them, added while no server has the file open.
    std::ofstream(folder / "service/nonces.txt", std::ios::app) << "d0";
    // The same address matters here: the release's files were stored under it, and a registration
    // whose address is not this storage's is refused.
    RestartAtTheSameAddress();
    EXPECT_EQ(Call(kTokenPath, taken)["code"], 400);
    // The very request that failed before is accepted now, so the failed addition left no trace.
    // After another restart it is refused, as this time its nonce was kept.
    EXPECT_EQ(Call("/api/register-version", registration)["code"], 200) << "a nonce that was not kept is still new";
    RestartAtTheSameAddress();
    EXPECT_EQ(Call("/api/register-version", registration)["code"], 400);

    server.reset();
    // A whole line that ends in a newline is not the rest of an interrupted write, so it is damage
    // and not something to drop.
    folder.Write("service/nonces.txt", "a\tb\n");
    EXPECT_THROW(Restart(), Base::Error) << "starting without its nonces would take old requests again";
}

TEST_F(ServerTest, StartsOnlyWithEveryNonceThatItTook) {
    const auto registration = [](const std::string& address) {
        return Publishers({{"config_json", address}, {"platform", "Linux"}, {"program_name", "lanternvale"}});
    };
    const std::string olderRelease = StoreRelease("older");
    const std::string newerRelease = StoreRelease("newer");
    const json older = registration(olderRelease);
    ASSERT_EQ(Call("/api/register-version", older)["code"], 200);
    ASSERT_EQ(Call("/api/register-version", registration(newerRelease))["code"], 200);
    // Puts lines after the two registrations, so that damage to the older one's line lies in the
    // middle of the file, away from an end that a stop could have cut.
    for (int i = 0; i < 3; ++i) {
        ASSERT_EQ(Call(kTokenPath, Token())["code"], 200);
    }
    server.reset();
    const std::string file = folder / "service/nonces.txt";
    const std::string written = Base::File::ReadText(file);
    // The heading, the uploads' tokens, the older registration's line, the newer one's and the three tokens'.
    std::vector<std::string> lines;
    // Counts on the file ending with a newline, so that the last step puts start at the size and
    // ends the loop. With no newline left to find, npos + 1 would be 0 and the loop would begin
    // again.
    for (std::size_t start = 0; start < written.size(); start = written.find('\n', start) + 1) {
        lines.push_back(written.substr(start, written.find('\n', start) - start));
    }
    const std::size_t o = lines.size() - 5; // The older registration's line.
    ASSERT_EQ(lines[o].substr(0, lines[o].find('\t')), older["nonceStr"].get<std::string>()) << written;
    // Adds one for the newline of each line before, which lines does not hold.
    const auto startOf = [&lines](std::size_t line) {
        std::size_t at = 0;
        for (std::size_t i = 0; i < line; ++i) {
            at += lines[i].size() + 1;
        }
        return at;
    };
    // The lines from the first up to and including through, without the one at left.
    const auto except = [&lines](std::size_t left, std::size_t through) {
        std::vector<std::string> kept;
        for (std::size_t i = 0; i <= through; ++i) {
            if (i != left) {
                kept.push_back(lines[i]);
            }
        }
        return kept;
    };
    const auto joined = [](const std::vector<std::string>& parts) {
        std::string text;
        for (const std::string& part : parts) {
            text += part + "\n";
        }
        return text;
    };
    // The last token's line cut short three digits into its check.
    const std::string cutLine = lines.back().substr(0, lines.back().find('\t') + 4);
    // The service should drop just the cut line and keep these as they are.
    const std::vector<std::string> allButTheLast(lines.begin(), lines.end() - 1);
    const std::string cut = joined(allButTheLast) + cutLine;
    std::string bare;
    // Starts at 1 to leave out the heading, and keeps what stands before the tab in each line. The
    // service is expected to read these and write the file anew with the heading and the checks,
    // byte for byte as it was.
    for (std::size_t i = 1; i < lines.size(); ++i) {
        bare += lines[i].substr(0, lines[i].find('\t')) + "\n";
    }
    std::string changed = written;
    // Flipping the lowest bit turns a 4 into a 5, for example. The line keeps its length and its
    // form, so its check is what can tell that the nonce is another one.
    changed[startOf(o) + 1] ^= 1; // A digit of the older registration's nonce.
    const std::string olderLine = fmt::format(" is damaged at line {}: ", o + 1);

    const struct {
        const char* damage;
        std::string contents;
        /// What the refusal to start says after the file's name; empty for a file that the service starts with.
        std::string refusal;
        /// What it says as it starts, if anything; the file afterwards.
        std::string said;
        std::string after;
    } cases[] = {
        {"every byte NUL", std::string(written.size(), '\0'),
         " is damaged at line 1: byte 1 is the control character \\x00"},
        {"the newline of the older registration's line made another byte",
         std::string(written).replace(startOf(o) + lines[o].size(), 1, "x"),
         olderLine + "it holds two tabs, as two lines that ran together do"},
        {"the heading's newline made another byte", std::string(written).replace(lines[0].size(), 1, "x"),
         " is damaged at line 1: it is neither the heading 'nonce\\x09crc32' nor a nonce"},
        {"a nonce changed", changed, olderLine + "its check"},
        {"a NUL in a line", std::string(written).replace(lines[0].size() + 5, 1, 1, '\0'),
         " is damaged at line 2: byte 5 is the control character \\x00"},
        {"1 MiB with no newline appended", written + std::string(1 << 20, 'x'),
         fmt::format(" is damaged at line {}: it runs on past 137 bytes, which no line does", lines.size() + 1)},
        {"the lines reordered, the older registration's last with no newline",
         joined(except(o, lines.size() - 1)) + lines[o], "", "", joined(except(o, lines.size() - 1)) + lines[o] + "\n"},
        {"the last line cut short by a crash", cut, "",
         fmt::format("dropped the last line of {}, {}, the start of a nonce's line that a stop cut short", file,
                     Quoted(cutLine)),
         joined(allButTheLast)},
        {"bare nonces, as the service wrote them before their checks", bare, "", "", written},
    };
    for (const auto& [damage, contents, refusal, said, after] : cases) {
        SCOPED_TRACE(damage);
        server.reset();
        folder.Write("service/nonces.txt", contents);
        // Capturing begins before the start in both branches and is ended in each, as GoogleTest
        // allows one capture of stderr at a time.
        testing::internal::CaptureStderr();
        if (!refusal.empty()) {
            // A start that fails leaves no server behind, so the case ends here without a request.
            EXPECT_THAT([this] { Restart(); }, testing::ThrowsMessage<Base::Error>(testing::HasSubstr(file + refusal)));
            EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
            EXPECT_EQ(Base::File::ReadText(file), contents) << "nothing is dropped from a file that is damaged";
            continue;
        }
        Restart();
        const std::string saidNow = testing::internal::GetCapturedStderr();
        if (said.empty()) {
            EXPECT_EQ(saidNow, "");
        } else {
            EXPECT_THAT(saidNow, testing::HasSubstr(said));
            EXPECT_EQ(std::ranges::count(saidNow, '\n'), 1) << "one line";
        }
        EXPECT_EQ(Base::File::ReadText(file), after);
        // Whatever state the file was in, a nonce that was taken stays taken. This reads the
        // nonces as the new server understood them, which the file's contents alone would not
        // show.
        EXPECT_EQ(Call("/api/register-version", older)["code"], 400);
        EXPECT_EQ(Call("/api/version", kVersion)["data"], newerRelease);
    }
}

TEST_F(ServerTest, StoresAnUploadOnlyUnderItsTokensKey) {
    // Once with nothing before the first boundary, and once with an empty line, which a form may
    // have there.
    for (const char* preamble : {"", "\r\n"}) {
        const json grant = Call(kTokenPath, Token())["data"];
        EXPECT_THAT(grant["key"].get<std::string>(), testing::StartsWith("[AB]/1/"));
        // The token is rightly signed but for another key. The upload after it uses the same token
        // with its own key and succeeds, so a refused upload does not spend the token.
        EXPECT_TRUE(Upload("other", grant["token"], preamble)["error"].is_string());
        EXPECT_EQ(Get(grant["download_url"]).Status(), 404);
        EXPECT_FALSE(Upload(grant["key"], grant["token"], preamble).contains("error"));
        EXPECT_EQ(Get(grant["download_url"]).Text(), "\r\n--data\r\n");
    }
    // A token that ran out one second into 1970, signed with the right key, so that its age is
    // what refuses it.
    EXPECT_TRUE(Upload("old", MakeUploadToken("old", 1, "publisher"), "")["error"].is_string());
    EXPECT_TRUE(Post("/upload", "--b\r\nnonsense", "multipart/form-data; boundary=b")["error"].is_string());
}

TEST_F(ServerTest, WritesAnUploadToTheDiskAsItArrives) {
    // An upload in progress has its file in this folder. The test reads the folder to see how far
    // the server has come, as no reply comes before the upload is whole.
    const auto waiting = [this] { return Base::File::ListFiles(folder / "service/incoming"); };
    const std::string contents(3 << 20, 'x');
    const json grant = Call(kTokenPath, Token())["data"];
    const UploadForm form(grant["token"], grant["key"]);
    {
        RawClient client(server->Address());
        // The head announces all 3 MiB but only the first of them follows, so the server has
        // something to write and has to wait for the rest.
        client.Send(form.RequestHead(contents.size()) + form.head + contents.substr(0, 1 << 20));
        for (const auto end = Clock::now() + 20s; Clock::now() < end && waiting().empty();) {
            std::this_thread::sleep_for(10ms);
        }
        // Stops the test if the file never appeared, as the checks after it would say nothing
        // about an upload under way.
        ASSERT_EQ(waiting().size(), 1);
        EXPECT_EQ(Get(grant["download_url"]).Status(), 404) << "nothing is stored until it is whole";
        client.Send(contents.substr(1 << 20) + form.tail);
        EXPECT_THAT(client.Receive(20s), testing::StartsWith("HTTP/1.1 200"));
    }
    EXPECT_EQ(Get(grant["download_url"]).Text(), contents);
    EXPECT_THAT(waiting(), testing::IsEmpty());

    const json cut = Call(kTokenPath, Token())["data"];
    const UploadForm cutForm(cut["token"], cut["key"]);
    // The client is a temporary, so its connection closes at the end of this statement, 1,000
    // bytes into a file of 3 MiB.
    RawClient(server->Address()).Send(cutForm.RequestHead(contents.size()) + cutForm.head + contents.substr(0, 1000));
    for (const auto end = Clock::now() + 20s; Clock::now() < end && !waiting().empty();) {
        std::this_thread::sleep_for(10ms);
    }
    EXPECT_THAT(waiting(), testing::IsEmpty()) << "a body cut short leaves nothing";
    EXPECT_EQ(Get(cut["download_url"]).Status(), 404);
}

TEST_F(ServerTest, RefusesAnUploadBeforeTakingItsBody) {
    const json grant = Call(kTokenPath, Token())["data"];
    // The first has a token that is not valid and sends some of the file; the second has none and
    // stops where the file would start. The third has a good token but announces 600 MiB.
    const struct {
        std::string token;
        std::uint64_t fileLength;
        std::size_t sent; ///< Of the file.
        const char* reply;
    } cases[] = {
        {"1:00", 400 << 20, 64 << 10, "HTTP/1.1 401"},
        {"", 400 << 20, 0, "HTTP/1.1 401"},
        {grant["token"], std::uint64_t{600} << 20, 0, "HTTP/1.1 413"},
    };
    for (const auto& [token, fileLength, sent, reply] : cases) {
        const UploadForm form(token, grant["key"]);
        RawClient client(server->Address());
        // Above 512 MiB the head alone is sent, so the 413 has to come from the announced length,
        // with no byte of the form read. Otherwise the form's start goes too, as the token that is
        // judged is inside it.
        client.Send(form.RequestHead(fileLength) +
                    (fileLength > (512 << 20) ? "" : form.head + std::string(sent, 'x')));
        EXPECT_THAT(client.Receive(20s), testing::StartsWith(reply)) << token << " " << fileLength;
        EXPECT_TRUE(client.IsClosed()) << "the rest of the body is not waited for";
    }
    EXPECT_EQ(Get(grant["download_url"]).Status(), 404);
}

TEST_F(ServerTest, RefusesAFormOfManyFieldsAtOnceAndHoldsFewOfThem) {
    // 64 MiB of 4 KiB fields, each of its own name, with no token and no file, as a stranger may send.
    constexpr std::size_t kFields = 16'000;
    // A batch is about 260 KiB, between two looks for a reply. Looking after each field would make
    // the sending far slower.
    constexpr std::size_t kBatch = 64;
    // The number is padded to five digits, enough for 15,999, so that all parts are equally long
    // and the length announced below is exact.
    const auto part = [](std::size_t number) {
        return fmt::format("--b\r\nContent-Disposition: form-data; name=\"f{:05}\"\r\n\r\n{}\r\n", number,
                           std::string(4096, 'x'));
    };
    // A part takes 4,152 bytes, so the form comes to 66,432,007 with its end. The server has to
    // refuse well before that: half of it is the most that the test lets through.
    const std::size_t length = kFields * part(0).size() + std::string_view("--b--\r\n").size();
    std::string batch;
    // Set aside before the first measurement, so that the test's own buffer is not counted as
    // growth of the server.
    batch.reserve(kBatch * part(0).size());
    RawClient client(server->Address());

    const std::size_t before = HeldBytes();
    std::atomic<bool> sending = true;
    std::size_t peak = before;
    // The thread is the one that changes peak while it runs, and the test reads it after the join,
    // so peak needs no lock; sending is shared and is atomic. A look each millisecond can miss a
    // shorter rise, but not fields that are kept.
    std::thread watch([&] {
        for (; sending; std::this_thread::sleep_for(1ms)) {
            peak = std::max(peak, HeldBytes());
        }
    });
    std::size_t sent = client.Send(fmt::format("POST /upload HTTP/1.1\r\nHost: here\r\nContent-Type: "
                                               "multipart/form-data; boundary=b\r\nContent-Length: {}\r\n\r\n",
                                               length));
    std::string reply;
    // Goes on until the server says something. A server that read the whole form first would let
    // it run to the end and fail the check on what was sent.
    for (std::size_t number = 0; number < kFields && reply.empty(); number += kBatch) {
        batch.clear();
        for (std::size_t next = number; next < std::min(kFields, number + kBatch); ++next) {
            batch += part(next);
        }
        sent += client.Send(batch);
        reply = client.Receive(1ms);
    }
    sending = false;
    watch.join();
    EXPECT_THAT(client.Receive(20s), testing::StartsWith("HTTP/1.1 413"));
    EXPECT_LT(sent, length / 2) << "the reply waited for the form";
    EXPECT_LT(peak - before, std::size_t{4} << 20) << "the fields were held";
}

TEST_F(ServerTest, StoresAKeyOnceAndNeverReplacesIt) {
    const json grant = Call(kTokenPath, Token())["data"];
    const std::string key = grant["key"];
    // Kept without the server's address, as Restart may change the port; the address of the server
    // that runs then is put before it.
    const std::string path = grant["download_url"].get<std::string>().substr(server->Address().size());
    ASSERT_FALSE(Upload(key, grant["token"], "", "first").contains("error"));
    // The restart comes at the end of the loop, so the first pass asks the server that stored the
    // file and the second asks a new one that knows it only from the disk. The token is still good
    // in both, so the refusal is about the key.
    for (const bool restarted : {false, true}) {
        EXPECT_EQ(Upload(key, grant["token"], "", "second")["error"], "'" + key + "' is stored already") << restarted;
        EXPECT_EQ(Get(server->Address() + path).Text(), "first") << restarted;
        Restart();
    }
}

TEST_F(ServerTest, WhileAKeyIsUploadedAnotherUploadOfItIsRefusedAtOnce) {
    const auto waiting = [this] { return Base::File::ListFiles(folder / "service/incoming"); };
    const std::string file(1 << 20, 'a');
    const std::size_t half = file.size() / 2;
    // The other upload comes whole with its head, or stops at the start of its file.
    for (const bool whole : {true, false}) {
        const json grant = Call(kTokenPath, Token())["data"];
        const std::string key = grant["key"];
        const UploadForm form(grant["token"], key);
        RawClient first(server->Address());
        // Half the file, so that the upload stays open and holds its key until the test sends the
        // rest.
        first.Send(form.RequestHead(file.size()) + form.head + file.substr(0, half));
        // Past the checks, writing.
        for (const auto end = Clock::now() + 20s; Clock::now() < end && waiting().empty();) {
            std::this_thread::sleep_for(10ms);
        }
        ASSERT_EQ(waiting().size(), 1);
        RawClient other(server->Address());
        // The whole one announces 5 bytes, the length of "other", and ends its form. The other one
        // announces 1 MiB and sends 5 bytes of it, so it gets a reply only if the server refuses
        // without waiting for the rest.
        other.Send(whole ? form.RequestHead(5) + form.head + "other" + form.tail
                         : form.RequestHead(file.size()) + form.head + "other");
        const std::string refusal = other.Receive(20s);
        EXPECT_THAT(refusal, testing::StartsWith("HTTP/1.1 409")) << whole;
        EXPECT_THAT(refusal, testing::EndsWith(R"({"error":"')" + key + R"(' is being uploaded already"})")) << whole;
        EXPECT_TRUE(other.IsClosed()) << whole;
        // The first upload must go on as if nothing had happened, and what is stored in the end
        // must be its bytes and not the other's.
        first.Send(file.substr(half) + form.tail);
        EXPECT_THAT(first.Receive(20s), testing::StartsWith("HTTP/1.1 200")) << whole;
        EXPECT_EQ(Get(grant["download_url"]).Text(), file) << whole;
    }
    EXPECT_THAT(waiting(), testing::IsEmpty());
}

TEST_F(ServerTest, AnUploadThatHasBeenAnsweredIsNoLongerInProgress) {
    // Each upload is sent again as soon as it has been answered, as a client that tries again would, many times over
    // on several threads at once, so that some race with the end of the first's worker.
    std::atomic<int> toldInProgress = 0;
    std::vector<std::jthread> clients;
    for (int thread = 0; thread < 16; ++thread) {
        clients.emplace_back([&, thread] {
            for (int i = 0; i < 100; ++i) {
                const std::string key = fmt::format("again{}-{}", thread, i);
                // Made here rather than asked for, as the test holds the publisher's key. It is
                // good for an hour, so it cannot run out on the way.
                const UploadForm form(MakeUploadToken(key, std::time(nullptr) + 3600, "publisher"), key);
                const std::string upload = form.RequestHead(5) + form.head + "first" + form.tail;
                RawClient first(server->Address());
                first.Send(upload);
                first.Receive(20s);
                RawClient again(server->Address());
                again.Send(upload);
                // Adds 1 for a reply that ends so, and 0 for another. The second upload is meant
                // to be refused, but as stored already: being told that the first is still in
                // progress would mean that its key was let go after its answer was sent.
                toldInProgress += again.Receive(20s).ends_with("is being uploaded already\"}");
            }
        });
    }
    // Destroying a jthread joins it, so the count is read after the last client has finished.
    clients.clear();
    EXPECT_EQ(toldInProgress, 0) << "of 1,600 uploads sent again once they had been answered";
}

TEST_F(ServerTest, RefusalsNameTheKeyWholeAndNotTheFolder) {
    EXPECT_EQ(Call(kTokenPath, kNulToken)["msg"], "'a\\x00b/' is not a folder of the storage");
    const std::string longKey(300, 'L');
    // The first key has a NUL inside, which must neither cut the message short nor reach it
    // unescaped. The second is longer than the 255 bytes that Linux file systems commonly allow a
    // name, so the refusal comes from the system and has to name the key without the folder.
    const std::pair<std::string, std::string> cases[] = {
        {std::string("k\0ey", 4), "'k\\x00ey' is not a key of the storage"},
        {longKey, "Can not store '" + longKey + "': File name too long."},
    };
    for (const auto& [key, error] : cases) {
        EXPECT_EQ(Upload(key, MakeUploadToken(key, 1LL << 40, "publisher"), "")["error"], error);
    }
}

TEST_F(ServerTest, SlowClientsLetGoWithinSeconds) {
    server->Put("digits", "0123456789");
    // More than there are workers: each sends half a head and stops, or drips a byte now and then.
    std::vector<std::unique_ptr<RawClient>> stopped;
    std::vector<std::unique_ptr<RawClient>> dripping;
    for (int i = 0; i < 100; ++i) {
        // Of 100 clients, 10 drip and 90 stop. The visitor comes after them all, when their heads
        // are still open.
        auto& clients = i % 10 == 0 ? dripping : stopped;
        clients.push_back(std::make_unique<RawClient>(server->Address()));
        clients.back()->Send("GET /files/digits HTTP/1.1\r\nHost: he");
    }
    const auto start = Clock::now();
    RawClient visitor(server->Address());
    visitor.Send("GET /files/digits HTTP/1.1\r\nHost: here\r\n\r\n");
    std::string reply;
    // The wait for the visitor's reply also sets the pace of the dripping: after each quarter of a
    // second at most, each dripping client sends one more byte of its head. A limit that began
    // again with each byte would never cut those off.
    while (!visitor.IsClosed() && Clock::now() - start < 30s) {
        reply = visitor.Receive(250ms);
        for (const auto& client : dripping) {
            client->Send("a");
        }
    }
    EXPECT_THAT(reply, testing::AllOf(testing::StartsWith("HTTP/1.1 200"), testing::EndsWith("0123456789")));
    EXPECT_LT(Clock::now() - start, 20s) << "a slow client held a worker for long";
    for (const auto& client : stopped) {
        // One deadline for them all, 30 seconds from the start, and at least a millisecond for
        // each, so that a wait is never negative.
        client->Receive(std::max<Clock::duration>(start + 30s - Clock::now(), 1ms));
        EXPECT_TRUE(client->IsClosed());
    }
}

TEST_F(ServerTest, ConnectionsThatSendNothingNeverDelayARequest) {
    Restart("publisher", {.head = 4s});
    // More than there are workers, and all accepted before the request that follows them.
    std::vector<std::unique_ptr<RawClient>> idle;
    // They are connected one after another before the clock starts, so the request behind them
    // finds all 300 waiting.
    for (int i = 0; i < 300; ++i) {
        idle.push_back(std::make_unique<RawClient>(server->Address()));
    }
    const auto start = Clock::now();
    // Shorter than the 4 seconds that the server waits for a head, so an answer in time cannot
    // come from the idle ones having been cut off first.
    EXPECT_LT(TimeAGet(), 2s) << "the request waited behind connections that sent nothing";
    AwaitClosing(idle, start + 20s);
}

TEST_F(ServerTest, AnUploadThatStopsIsCutOffHoweverMuchItSent) {
    // Longer than the request may wait, so that it must not wait for a worker that an upload holds.
    Restart("publisher", {.idle = 4s, .window = 4s});
    // More than there are workers for uploads. Counted over the whole request at 16 KiB a second, what each sent before
    // it stopped would buy it 16 seconds more.
    const std::string sent(256 << 10, 'x');
    // All tokens are asked for before the first upload starts, so that asking does not depend on
    // what the uploads leave free.
    std::vector<json> grants;
    for (int i = 0; i < 70; ++i) {
        grants.push_back(Call(kTokenPath, Token())["data"]);
    }
    std::vector<std::unique_ptr<RawClient>> uploads;
    for (const json& grant : grants) {
        const UploadForm form(grant["token"], grant["key"]);
        uploads.push_back(std::make_unique<RawClient>(server->Address()));
        // Announces 100 MiB and stops after 256 KiB of the file, so each upload leaves the server
        // waiting for more.
        uploads.back()->Send(form.RequestHead(std::uint64_t{100} << 20) + form.head + sent);
    }
    // The end is measured from here too. Two turns of 4 seconds make 8, which leaves room below
    // the 14 allowed, while the 16 seconds that the bytes sent would have bought lie above it.
    const auto start = Clock::now();
    EXPECT_LT(TimeAGet(), 2s) << "the request waited behind uploads";
    AwaitClosing(uploads, start + 30s);
    // Two turns of the patience: those beyond the workers wait for the first to be cut off.
    EXPECT_LT(Clock::now() - start, 14s) << "an upload that sent nothing more kept its connection";
    EXPECT_THAT(Base::File::ListFiles(folder / "service/incoming"), testing::IsEmpty());
}

TEST_F(ServerTest, DownloadsThatAreNotReadNeverDelayARequest) {
    // Longer than the request may wait, so that it must not wait for a worker that writes to a client who reads
    // nothing.
    Restart("publisher", {.idle = 4s});
    // Far more than the system buffers for a client that reads nothing.
    const std::string large(9 << 20, 'x');
    // Put straight into the storage, as the upload is not what is tested here.
    server->Put("large", large);
    // Each client's system takes a few KiB ahead of it, which a slow reader would need a second or so to read.
    std::vector<std::unique_ptr<RawClient>> downloads;
    for (int i = 0; i < 66; ++i) {
        // The second argument asks for a small buffer at the client's end, so that most of the 9
        // MiB stays with the server and the download cannot finish unread.
        downloads.push_back(std::make_unique<RawClient>(server->Address(), 8 << 10));
        downloads.back()->Send("GET /files/large HTTP/1.1\r\nHost: here\r\n\r\n");
    }
    const auto start = Clock::now();
    EXPECT_LT(TimeAGet(), 2s) << "the request waited behind downloads that were not read";
    // Waits for the end of each connection without reading. Reading first would make room at the
    // client, and the server could go on sending instead of giving up. What had arrived is read
    // afterwards, and must be less than the whole file.
    for (const auto& download : downloads) {
        EXPECT_TRUE(download->AwaitHangUp(std::max<Clock::duration>(start + 30s - Clock::now(), 1ms)));
    }
    for (const std::string& received : AwaitClosing(downloads, start + 30s)) {
        EXPECT_LT(received.size(), large.size()) << "a download that was not read was not cut off";
    }
}

TEST_F(ServerTest, ServesRanges) {
    const std::string url = server->Put("digits", "0123456789");
    // The file's bytes are numbered 0 to 9. "7-" runs to the end, "8-99" is cut back to 8 and 9,
    // and "-2" means the last two. "10-" starts just past the end, so nothing can be given.
    const std::tuple<const char*, int, const char*> cases[] = {{"", 200, "0123456789"},
                                                               {"bytes=7-", 206, "789"},
                                                               {"bytes=2-3", 206, "23"},
                                                               {"bytes=8-99", 206, "89"},
                                                               {"bytes=-2", 206, "89"},
                                                               {"bytes=10-", 416, nullptr},
                                                               {"bytes=20-30", 416, nullptr},
                                                               // Not a byte range: ignored, as HTTP says.
                                                               {"bytes=abc", 200, "0123456789"},
                                                               {"items=0-5", 200, "0123456789"},
                                                               {"bytes=10-5", 200, "0123456789"},
                                                               {"bytes=-", 200, "0123456789"},
                                                               {"bytes=1-2,x", 200, "0123456789"}};
    for (const auto& [range, status, text] : cases) {
        const HttpRequest reply = Get(url, range);
        EXPECT_EQ(reply.Status(), status) << range;
        // A null text marks the replies with 416, whose body is not compared. For the others the
        // request must not have failed before its text counts.
        EXPECT_TRUE(text == nullptr || (!reply.Failed() && reply.Text() == text)) << range << ": " << reply.Text();
    }
}

TEST_F(ServerTest, ServesNothingOutsideItsFolders) {
    // Lies beside the folders that the server serves, so one step up from the web folder reaches
    // it, and two from the service's files.
    const std::string secret = folder.Write("secret", "secret");
    folder.Write("web/index.html", "home");
    std::filesystem::create_symlink(secret, folder / "web/link");
    EXPECT_EQ(Get(server->Address() + "/web/").Text(), "home");
    // The %2F keeps each step up inside one piece of the address until it is decoded, where a
    // plain "../" could be resolved before it is sent. The link lies inside the web folder but
    // leads out of it. The last is an absolute path, which std::filesystem's / would take in place
    // of the folder before it.
    for (const std::string& path : {std::string("/web/..%2Fsecret"), std::string("/files/..%2F..%2Fsecret"),
                                    std::string("/web/link"), "/web/" + secret}) {
        EXPECT_EQ(Get(server->Address() + path).Status(), 404) << path;
    }
}

TEST_F(ServerTest, SeedsTheNewestRelease) {
    // Compared as text, "9" comes after "10", so a choice by name would take the older release.
    // The contents of Base say which one was taken.
    for (const std::string number : {"9", "10"}) {
        folder.Write("Full/1_0_" + number + "/Linux/LinuxVersion.txt", R"({"InternalResourceVersion":)" + number + "}");
        folder.Write("Full/1_0_" + number + "/Linux/Base.0123abcd.dat", number);
    }
    server->Seed(folder / "Full");
    // Follows the addresses as an app would: from the current version to its file, from there to
    // the map, and from the map to the bundle.
    const json version = json::parse(Get(Call("/api/version", kVersion)["data"]).Text());
    const json entry = json::parse(Get(version["CloudResMapUri"]).Text()).at(0);
    EXPECT_EQ(entry["resourceName"], "Base");
    EXPECT_EQ(Get(entry["cloudDownloadUri"]).Text(), "10");
    EXPECT_THROW(server->Seed(folder / "nowhere"), Base::Error);
}

TEST_F(ServerTest, ARestartWithASeedKeepsARegisteredReleaseThatIsAsNew) {
    // Resource versions: the release seeded at the first start, one registered since, and the one seeded at the next.
    const struct {
        int first;
        std::optional<int> registered;
        int next;
        bool keepsRegistered;
    } cases[] = {
        {10, std::nullopt, 10, false},
        {20, std::nullopt, 10, false}, // A seed is no registration, whichever number its contents gave it.
        {10, 20, 10, true},
        {10, 10, 10, true},
        {10, 5, 10, false},
    };
    // Writes a release of the given version below one of the two folders and returns that folder
    // for Seed. The parameter hides the fixture's folder, so that one is reached through this. The
    // doubled braces are fmt's way to write a single one.
    const auto pack = [this](const std::string& folder, int version) {
        const std::string release = fmt::format("{}/1_0_{}/Linux/", folder, version);
        this->folder.Write(release + "LinuxVersion.txt", fmt::format(R"({{"InternalResourceVersion": {}}})", version));
        this->folder.Write(release + "Base.0123abcd.dat", "base");
        return this->folder / folder;
    };
    for (const auto& [first, registered, next, keepsRegistered] : cases) {
        const std::string name = fmt::format("{}-{}-{}", first, registered.value_or(0), next);
        // Both packs and the service's folder go, so that no case sees the releases or the state
        // of the one before. The server is stopped before its folder is removed.
        fs::remove_all(folder / "First");
        fs::remove_all(folder / "Next");
        server.reset();
        fs::remove_all(folder / "service");
        Restart();
        EXPECT_THAT(server->Seed(pack("First", first)), testing::IsEmpty()) << name;
        std::string expected = CurrentVersion();
        if (registered) {
            // Take the case 10, 20, 10: release 20 is registered over the seeded 10, and the next
            // seed of 10 leaves it, with one line to say so. With 10, 10, 10 the numbers are equal
            // and the registration stays as well. With 10, 5, 10 the seed is newer and replaces it
            // without a word.
            expected = StoreRelease(name, *registered);
            ASSERT_EQ(Register(expected)["code"], 200) << name;
        }
        // At the same address, as the registered release is compared by its full address and has
        // to be one of this storage.
        RestartAtTheSameAddress();
        const std::vector<std::string> said = server->Seed(pack("Next", next));
        // The platform "Test_Linux" shows what the seed brought even where "Linux" keeps its
        // registered release, so the two can be told apart.
        const json seeded = CurrentVersion("Test_Linux");
        EXPECT_THAT(seeded.get<std::string>(), testing::EndsWith(fmt::format("1_0_{}.txt", next))) << name;
        if (keepsRegistered) {
            EXPECT_THAT(said, testing::ElementsAre(fmt::format("Linux keeps its registered release {}, numbered 0.{}, "
                                                               "as the seeded 1_0_{}, numbered 0.{}, is not newer",
                                                               expected, *registered, next, next)));
        } else {
            EXPECT_THAT(said, testing::IsEmpty()) << name;
            expected = seeded;
        }
        EXPECT_EQ(CurrentVersion(), expected) << name;
        // The decision has to be in the saved state, not just in the memory of the server that was
        // given the seed.
        RestartAtTheSameAddress();
        EXPECT_EQ(CurrentVersion(), expected) << name << ", after a start without the seed";
        // May listen on another port now. Seeding the same release again must decide as before,
        // with the same number of lines said, and the seeded address has to follow the server.
        Restart();
        EXPECT_THAT(server->Seed(folder / "Next"), testing::SizeIs(keepsRegistered ? 1 : 0)) << name;
        EXPECT_THAT(CurrentVersion("Test_Linux").get<std::string>(), testing::StartsWith(server->Address()))
            << name << ": what an earlier start seeded moves with the service's address";
    }
}

TEST_F(ServerTest, MakesCurrentOnlyAReleaseThatIsAllHere) {
    const std::string whole = StoreRelease("whole");
    ASSERT_EQ(Register(whole)["code"], 200);
    const std::string files = server->Address() + "/files/";
    const json list = {{"resourceName", "ZellFrameworkVersion"},
                       {"cloudDownloadUri", server->Put("[AB]/list.dat", "list")}};
    // Puts the map and the version file straight into the storage, so that a release can be made
    // incomplete in ways that the upload helper does not allow. The name keeps the cases' files
    // apart, as a stored key is not replaced.
    const auto storeVersion = [&](const std::string& name, const json& map) {
        const json version = {{"CloudResMapUri", server->Put("[AB]/" + name + "/CloudResMap.txt", map.dump())}};
        return server->Put("[Version]/Linux/" + name + ".txt", version.dump());
    };
    // The address of the good release with its port changed to 1. All the rest fits, so a check of
    // the path alone would take it for one of this storage.
    const std::string elsewhere =
        Base::Text::Replace(whole, server->Address(), server->Address().substr(0, server->Address().rfind(':')) + ":1");
    // A release that is not all here, or whose address is not this storage's, gives 409; a file
    // that is here but cannot be used gives 400. The address "%5BAB%5D" decodes to "[AB]", which
    // is a folder and no file. In "%5BAB%5" the last escape is cut short, so the message quotes
    // the address as it came.
    const struct {
        std::string address;
        int code;
        std::string message;
    } cases[] = {
        {files + "%5BVersion%5D/Linux/never.txt", 409,
         "the version file '[Version]/Linux/never.txt' is not stored here"},
        {storeVersion("bundle", {list, {{"resourceName", "Base"}, {"cloudDownloadUri", files + "Base.0a0b0c0d.dat"}}}),
         409, "the map's file 'Base.0a0b0c0d.dat' is not stored here"},
        {storeVersion("no-list", json::array()), 409, "the map '[AB]/no-list/CloudResMap.txt' names no version list"},
        {storeVersion("cut", {list, {{"resourceName", "Base"}}}), 400,
         "the map '[AB]/cut/CloudResMap.txt' holds an entry with no address"},
        {server->Put("[Version]/Linux/no-map.txt", json{{"CloudResMapUri", files + "map.txt"}}.dump()), 409,
         "its map 'map.txt' is not stored here"},
        {server->Put("[Version]/Linux/text.txt", "text"), 400,
         "the version file '[Version]/Linux/text.txt' is not JSON"},
        {files + "%5BAB%5D", 409, "the version file '[AB]' is not stored here"},
        {files + "%5BAB%5", 409, "the version file '" + files + "%5BAB%5' is not an address of this storage"},
        {"", 409, "the version file '' is not an address of this storage"},
        {"not a url", 409, "the version file 'not a url' is not an address of this storage"},
        {"javascript:alert(1)", 409, "the version file 'javascript:alert(1)' is not an address of this storage"},
        {elsewhere, 409, "the version file '" + elsewhere + "' is not an address of this storage"},
    };
    for (const auto& [address, code, message] : cases) {
        const json reply = Register(address);
        EXPECT_EQ(reply["code"], code) << address;
        EXPECT_EQ(reply["msg"], message) << address;
        // Checked after each refusal, so that a case that wrongly took hold is named itself, and
        // not found out at the end.
        EXPECT_EQ(CurrentVersion(), whole) << address;
    }
    RestartAtTheSameAddress();
    EXPECT_EQ(CurrentVersion(), whole);
}

TEST_F(ServerTest, ARegistrationThatCannotBeSavedChangesNothing) {
    const std::string first = StoreRelease("first");
    ASSERT_EQ(Register(first)["code"], 200);
    const std::string second = StoreRelease("second");
    // A folder where the service wants to write its temporary file makes the opening fail,
    // whatever rights the test runs with.
    fs::create_directory(folder / "service/state.json.tmp");
    const json refused = Register(second);
    EXPECT_EQ(refused["code"], 400);
    EXPECT_EQ(refused["msg"], "Can not open 'state.json.tmp': Is a directory.");
    // A serial number that cannot be saved is not given out either: after a restart the same
    // number could go to someone else.
    EXPECT_EQ(Call("/api/drum-serial-number", kSerialNumber)["msg"], refused["msg"]);
    EXPECT_EQ(CurrentVersion(), first);
    fs::remove(folder / "service/state.json.tmp");
    // Reads the state back from the disk. The version checked before this could still have come
    // from the server's memory while the file held something else.
    RestartAtTheSameAddress();
    EXPECT_EQ(CurrentVersion(), first);
    EXPECT_EQ(Register(second)["code"], 200);
}

/// Records which names each folder held when it was synced, as a power cut keeps no other.
class SyncedNames {
public:
    /// The files and folders below `folder` / `name`, and that one itself, whose names were not in their folder when
    /// it was last synced. Files that wait to be whole are left out, as nothing stands on them.
    std::vector<std::string> Unsettled(const fs::path& folder, const std::string& name) {
        // The server's threads may sync a folder, and so change the map, while the test reads it.
        const std::scoped_lock lock(m_Mutex);
        std::vector<std::string> unsettled;
        const auto check = [&](const fs::path& path) {
            // A folder that was never synced gets an empty set here, so whatever it holds counts
            // as unsettled.
            if (!m_Synced[path.parent_path()].contains(path.filename())) {
                unsettled.push_back(path.lexically_relative(folder));
            }
        };
        // The service's own folder is a name in the folder above, so that one has to be synced
        // too. The walk below covers only what is inside.
        check(folder / name);
        for (const auto& entry : fs::recursive_directory_iterator(folder / name)) {
            const fs::path relative = entry.path().lexically_relative(folder / name);
            // The first piece of the path decides, so "incoming/x" is left out with the folder
            // itself, and so is a file that ends in ".tmp" wherever it lies.
            if (*relative.begin() != "incoming" && relative.extension() != ".tmp") {
                check(entry.path());
            }
        }
        return unsettled;
    }

private:
    std::mutex m_Mutex;
    std::map<fs::path, std::set<std::string>> m_Synced;
    // Declared last and so destroyed first: no call can reach the lock or the map once they are
    // gone. Returning false lets the operation go ahead, so this watches and breaks nothing.
    Base::File::FaultInjector m_Recorder{[this](Base::File::Operation operation, const std::string& path) {
        std::error_code error;
        // The form that takes an error code gives false instead of throwing for a path that cannot
        // be looked at. Syncs of plain files are passed over, as they settle contents and not
        // names.
        if (operation == Base::File::Operation::Sync && fs::is_directory(path, error)) {
            const std::scoped_lock lock(m_Mutex);
            // Brings the path into one form, so that a folder spelled with a "." or a doubled
            // slash has a single entry. The names are replaced and not added to, as what counts is
            // what the folder held at its last sync.
            std::set<std::string>& names = m_Synced[fs::path(path).lexically_normal()];
            names.clear();
            for (const auto& entry : fs::directory_iterator(path)) {
                names.insert(entry.path().filename());
            }
        }
        return false;
    }};
};

TEST_F(ServerTest, AnswersOnlyOnceWhatTheAnswerStandsOnIsOnTheDisk) {
    // The fixture's server made its folder before anything was recorded. Starting again from
    // nothing, after the recorder is in place, lets the making of that folder be seen as well.
    server.reset();
    fs::remove_all(folder / "service");
    SyncedNames synced;
    Restart();
    folder.Write("Full/1_0_1/Linux/LinuxVersion.txt", "{}");
    folder.Write("Full/1_0_1/Linux/Base.0123abcd.dat", "base");
    server->Seed(folder / "Full");
    // Two folders that do not exist yet, one inside the other. Each has to be synced into the one
    // above it, or a power cut could lose the file along with its folder.
    const json grant = Call(kTokenPath, Publishers({{"path", "fresh/deep/"}}))["data"];
    EXPECT_EQ(Upload(grant["key"], grant["token"], ""), json({{"key", grant["key"]}}));
    EXPECT_EQ(Register(StoreRelease("1"))["code"], 200);
    EXPECT_EQ(Call("/api/drum-serial-number", kSerialNumber)["data"]["sn"], 1);
    // Looks once after a seed, an upload, a registration and a serial number, so each of them has
    // to have left its names settled by the time it was answered.
    EXPECT_THAT(synced.Unsettled(folder.Path(), "service"), testing::IsEmpty());
}

TEST_F(ServerTest, RefusesAnUploadThatTheDiskMayNotKeep) {
    // Each round fails the sync of one folder on the way to the file: the one that holds it, the
    // one that holds "b", and the one that holds "a". The paths are matched at their end, so
    // "/files/a" does not also match "/files/a/b".
    for (const char* failing : {"/files/a/b", "/files/a", "/files"}) {
        const json grant = Call(kTokenPath, Publishers({{"path", "a/b/"}}))["data"];
        {
            const Base::File::FaultInjector broken([failing](Base::File::Operation operation, const std::string& path) {
                return operation == Base::File::Operation::Sync && path.ends_with(failing);
            });
            // The fault has ended by the time the file is asked for below, so the 404 shows that
            // the refused file was not left in place, and not merely that the disk was failing.
            EXPECT_EQ(Upload(grant["key"], grant["token"], "")["error"],
                      fmt::format("Can not store '{}': the disk did not keep it.", grant["key"].get<std::string>()))
                << failing;
        }
        EXPECT_EQ(Get(grant["download_url"]).Status(), 404) << failing;
    }
}

TEST_F(ServerTest, DoesNotShareItsPort) {
    const int port = std::stoi(server->Address().substr(server->Address().rfind(':') + 1));
    // A folder of its own, so that the port is the one thing the two servers would share.
    EXPECT_THROW(Server({.folder = folder / "second", .key = "key", .port = port}), Base::Error);
}

} // namespace
} // namespace Service

#include "tools/service/Server.h"

#include "base/Error.h"
#include "engine/net/HttpForm.h"
#include "engine/net/HttpRequest.h"
#include "tests/support/Folders.h"
#include "tools/service/Signing.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace Service {
namespace {

using Engine::HttpRequest;
using nlohmann::json;

// Signed with the key "key", apart from our own code.
const json kSerialNumber = {{"cmd", "get"},
                            {"sign", "DEF2D2A3C5142A74D9E972652A13E16A6F3C824AC126959DA1D6B31EE72610EE"}};
const json kVersion = {{"platform", "Linux"},
                       {"program_name", "lanternvale"},
                       {"sign", "DA26FFF146BDB84D7A617EEF586A5C5B7B5C101BCAA7DFF494C07B221F94B467"}};
const json kRegistration = {{"config_json", "http://a/b"},
                            {"platform", "Linux"},
                            {"program_name", "lanternvale"},
                            {"sign", "1DBAB50C091619B8AB966F4A01DEA189AA05445067E19C19E45C913D53579E62"}};
const json kToken = {{"path", "[AB]/1/"}, {"sign", "375F4EB8F0D9076B1DE88C710F951F6F620DD1D8B1DDFF7DA142EBE3B2BC0BDC"}};
const json kEscapingToken = {{"path", "../"},
                             {"sign", "75FB0C5E5C589AC6B0212889ACC8F19F0E15E076D5C0052DE58D2E047A12EC3D"}};
constexpr const char* kTokenPath = "/common/publicfunc/getCloudUploadInfo";

class ServerTest : public testing::Test {
protected:
    ServerTest() { Restart(); }

    void Restart() { server.emplace(Options{.folder = folder / "service", .key = "key", .webFolder = folder / "web"}); }

    static HttpRequest Finish(HttpRequest request) {
        request.Wait();
        return request;
    }
    static HttpRequest Get(const std::string& url, const std::string& range = "") {
        HttpRequest request = HttpRequest::Get(url);
        request.SetHeader("Range", range);
        return Finish(std::move(request));
    }
    json Post(const std::string& path, const std::string& body, const std::string& type = "application/json") {
        return json::parse(Finish(HttpRequest::Post(server->Address() + path, Base::ToBytes(body), type)).Text());
    }
    json Call(const std::string& path, const json& body) { return Post(path, body.dump()); }
    json Upload(const std::string& key, const std::string& token, const std::string& preamble) {
        Engine::HttpForm form;
        form.AddField("token", token);
        form.AddField("key", key);
        form.AddFile("file", Base::ToBytes("\r\n--data\r\n"), key);
        return Post("/upload", preamble + std::string(Base::AsText(form.Encode())), form.ContentType());
    }

    Testing::TempFolder folder;
    std::optional<Server> server;
};

TEST_F(ServerTest, RefusesWhatIsNotSignedOrNotWhole) {
    json changed = kSerialNumber;
    changed["cmd"] = "set";
    EXPECT_EQ(Call("/api/drum-serial-number", changed)["code"], 995);
    EXPECT_EQ(Call("/api/drum-serial-number", {{"cmd", "get"}})["code"], 995);
    EXPECT_EQ(Post("/api/version", "[")["code"], 400);
    EXPECT_EQ(Call("/api/version", kSerialNumber)["msg"], "'program_name' is missing");
    EXPECT_EQ(Call("/api/version", kVersion)["code"], 400);
    EXPECT_EQ(Call(kTokenPath, kEscapingToken)["code"], 400);
}

TEST_F(ServerTest, KeepsVersionsAndSerialNumbersAcrossARestart) {
    EXPECT_EQ(Call("/api/drum-serial-number", kSerialNumber)["data"]["sn"], 1);
    EXPECT_EQ(Call("/api/register-version", kRegistration)["code"], 200);
    Restart();
    EXPECT_EQ(Call("/api/drum-serial-number", kSerialNumber)["data"]["sn"], 2);
    EXPECT_EQ(Call("/api/version", kVersion)["data"], "http://a/b");

    folder.Write("service/state.json", "{");
    EXPECT_THROW(Restart(), Base::Error) << "starting afresh would give out serial numbers twice";
}

TEST_F(ServerTest, StoresAnUploadOnlyUnderItsTokensKey) {
    for (const char* preamble : {"", "\r\n"}) {
        const json grant = Call(kTokenPath, kToken)["data"];
        EXPECT_THAT(grant["key"].get<std::string>(), testing::StartsWith("[AB]/1/"));
        EXPECT_TRUE(Upload("other", grant["token"], preamble)["error"].is_string());
        EXPECT_EQ(Get(grant["download_url"]).Status(), 404);
        EXPECT_FALSE(Upload(grant["key"], grant["token"], preamble).contains("error"));
        EXPECT_EQ(Get(grant["download_url"]).Text(), "\r\n--data\r\n");
    }
    EXPECT_TRUE(Upload("old", MakeUploadToken("old", 1, "key"), "")["error"].is_string());
    EXPECT_TRUE(Post("/upload", "--b\r\nnonsense", "multipart/form-data; boundary=b")["error"].is_string());
}

TEST_F(ServerTest, ServesRanges) {
    const std::string url = server->Put("digits", "0123456789");
    const std::tuple<const char*, int, const char*> cases[] = {{"", 200, "0123456789"},  {"bytes=7-", 206, "789"},
                                                               {"bytes=2-3", 206, "23"}, {"bytes=8-99", 206, "89"},
                                                               {"bytes=-2", 206, "89"},  {"bytes=10-", 416, nullptr}};
    for (const auto& [range, status, text] : cases) {
        const HttpRequest reply = Get(url, range);
        EXPECT_EQ(reply.Status(), status) << range;
        EXPECT_TRUE(text == nullptr || (!reply.Failed() && reply.Text() == text)) << range << ": " << reply.Text();
    }
}

TEST_F(ServerTest, ServesNothingOutsideItsFolders) {
    const std::string secret = folder.Write("secret", "secret");
    folder.Write("web/index.html", "home");
    std::filesystem::create_symlink(secret, folder / "web/link");
    EXPECT_EQ(Get(server->Address() + "/web/").Text(), "home");
    for (const std::string& path : {std::string("/web/..%2Fsecret"), std::string("/files/..%2F..%2Fsecret"),
                                    std::string("/web/link"), "/web/" + secret}) {
        EXPECT_EQ(Get(server->Address() + path).Status(), 404) << path;
    }
}

TEST_F(ServerTest, SeedsTheNewestRelease) {
    for (const std::string number : {"9", "10"}) {
        folder.Write("Full/1_0_" + number + "/Linux/LinuxVersion.txt", R"({"InternalResourceVersion":)" + number + "}");
        folder.Write("Full/1_0_" + number + "/Linux/Base.0123abcd.dat", number);
    }
    server->Seed(folder / "Full");
    const json version = json::parse(Get(Call("/api/version", kVersion)["data"]).Text());
    const json entry = json::parse(Get(version["CloudResMapUri"]).Text()).at(0);
    EXPECT_EQ(entry["resourceName"], "Base");
    EXPECT_EQ(Get(entry["cloudDownloadUri"]).Text(), "10");
    EXPECT_THROW(server->Seed(folder / "nowhere"), Base::Error);
}

TEST_F(ServerTest, DoesNotShareItsPort) {
    const int port = std::stoi(server->Address().substr(server->Address().rfind(':') + 1));
    EXPECT_THROW(Server({.folder = folder / "second", .key = "key", .port = port}), Base::Error);
}

} // namespace
} // namespace Service

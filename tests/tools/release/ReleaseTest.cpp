/*
 * Takes content through the whole release: the packer writes a version into a build folder, the
 * app's Release scene uploads it to a test service, and the Launcher scene or the service's
 * request log shows what arrived. The app is launched several times in a test, and the service and
 * the folders keep their state between launches. The smaller fixture starts with version 1
 * published and version 2 packed, so its tests can spoil one request or file at a time. Order
 * matters throughout, since reading a log of requests or errors also empties it.
 */
#include "app/shell/services/GameFacade.h"
#include "base/File.h"
#include "base/Text.h"
#include "tests/framework/resource/support/TestRelease.h"
#include "tests/journeys/player/AppUnderTest.h"
#include "tests/journeys/player/Journey.h"
#include "tests/support/Folders.h"
#include "tools/packer/Pack.h"
#include "tools/release/ABComp.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <map>
#include <set>

namespace {

namespace fs = std::filesystem;
namespace File = Base::File;
using testing::ElementsAre;
using testing::HasSubstr;
using Testing::Journey;

/// The app, with a build folder of its own to pack into and a service that has no release yet.
class ReleaseTest : public testing::Test {
protected:
    ReleaseTest() {
        app.options.buildFolder = build;
        File::MakeFolder(build + "/content");
    }

    // Returns the folder of the one platform, such as build/packed/Release/Full/1_0_0_2/Android,
    // in which tests then spoil or replace files.
    std::string Pack(int version, const std::string& manifest) const {
        return Packer::Pack({.contentFolder = build + "/content",
                             .manifestPath = manifest,
                             .outputFolder = build + "/packed",
                             .resourceVersion = version})
            .releaseFolder;
    }

    void Launch(const std::string& scene) {
        app.options.scene = scene;
        app.Launch();
    }

    void Play(const std::string& lines) {
        // The name stands for no file, but it lies in tests/journeys so that an include of
        // steps/home.drive is found from there.
        Journey(Testing::SourceFolder() / "tests/journeys/(lines of a test)", lines).Play(app);
    }

    /// The paths of the requests since the last call that begin so.
    std::vector<std::string> TakeRequests(std::string_view start) {
        // The server's log is emptied whole, so requests that do not begin with `start` are lost
        // to later calls. Tests call this with "/" just to forget what came before.
        std::vector<std::string> paths;
        for (const Service::LoggedRequest& request : app.server.TakeRequests()) {
            if (request.path.starts_with(start)) {
                paths.push_back(request.path);
            }
        }
        return paths;
    }

    const std::string realBuild = GM::AppOptions::DefaultBuildFolder();
    Testing::AppUnderTest app{{}, Testing::AppUnderTest::Releases::None};
    // Must stay below the app, whose folder it uses, as members are initialised in the order of
    // their declaration.
    const std::string build = app.folder / "build";
};

TEST_F(ReleaseTest, AChangedFileReachesAVisitor) {
    // Created first, so that the check at the end covers both packs, both releases and both
    // visits.
    Testing::LogRecorder wholeLog;
    // Works on a copy, because the test edits a template below.
    fs::copy(realBuild + "/content", build + "/content", fs::copy_options::recursive);
    const std::string manifest = Testing::SourceFolder() / "content/resources.json";
    Pack(1, manifest);
    Launch("Release");
    Play("include steps/release-all.drive\nwait-exit");
    Launch("Launcher");
    Play("include steps/home.drive\nclick-web #tonggu\ninclude steps/allow-download.drive\nwait-text 开始铸鼓");
    app.Quit();

    const std::string panel = build + "/content/Assets/GameMain/UI/Drum/DrumStartPanel.template";
    File::Replace(panel, Base::Text::Replace(File::ReadText(panel), "开始铸鼓", "开炉铸鼓"));
    Pack(2, manifest);
    // Forgets the first release and visit, so that the four uploads counted below belong to
    // version 2 alone.
    TakeRequests("/");
    Launch("Release");
    Journey::Load("release.drive").Play(app);
    EXPECT_EQ(TakeRequests("/upload").size(), 4) << "the bundle, the list, the map and the version file";

    Launch("Launcher");
    Play("include steps/home.drive\nclick-web #tonggu\ninclude steps/allow-download.drive\nwait-text 开炉铸鼓");
    // The visitor asks for the version file and then for three files of version 2. ElementsAre
    // allows no more, so a bundle that has not changed may not be downloaded again.
    const auto isNew = HasSubstr("1_0_0_2");
    EXPECT_THAT(TakeRequests("/files/"), ElementsAre(HasSubstr("Version"), isNew, isNew, isNew));
    app.Quit();

    for (const std::string& line : wholeLog.TakeLines()) {
        EXPECT_THAT(line,
                    Not(testing::AnyOf(HasSubstr("development-key"), HasSubstr("publisher-key"), HasSubstr("\"sign\""),
                                       HasSubstr("\"token\""), testing::ContainsRegex("[0-9A-Fa-f]{64}"))));
    }
}

/// A release of two tiny resources, of which version 1 is published and version 2, with another "B", is packed.
class SmallReleaseTest : public ReleaseTest {
protected:
    SmallReleaseTest() {
        // Only b.txt differs between the versions, so the panel must count exactly one bundle to
        // update.
        app.folder.Write("resources.json", R"({"groups": [{"name": "Base"}], "resources": [
            {"name": "A", "group": "Base", "assets": ["a.txt"]}, {"name": "B", "group": "Base", "assets": ["b.txt"]}]})");
        // Version 1 is released while it is the only one packed; version 2 must come after that
        // release.
        first = PackWith(1, "old");
        Launch("Release");
        Play("include steps/release-all.drive\nwait-exit");
        second = PackWith(2, "new");
    }

    std::string PackWith(int version, std::string_view b) const {
        File::Write(build + "/content/Assets/a.txt", "same");
        File::Write(build + "/content/Assets/b.txt", b);
        std::string release = Pack(version, app.folder / "resources.json");
        // The small manifest names no built-in scene, so the app is given the real built-in bundle
        // to start from. Without overwrite_existing the copy would throw once the file is there.
        fs::copy(realBuild + "/packed/BuiltIn.dat", build + "/packed", fs::copy_options::overwrite_existing);
        return release;
    }

    /// Presses the upload button with the lines between it and the failure, and expects the panel to be usable again.
    void ExpectFailure(const std::string& lines, const std::string& error) {
        SCOPED_TRACE(lines + error);
        // Drops the errors of earlier attempts, so that the count below is of this one.
        log.TakeErrors();
        // The mask must go before the panel takes another click, and service-ok ends the faults so
        // that the next case starts from a working service.
        Play("click Panel/btn_CloudResMap\n" + lines + "\nwait-text " + error + "\nwait-gone Panel/Mask\nservice-ok");
        EXPECT_FALSE(log.Contains("所有平台AB包都上传成功"));
        const std::vector<std::string> errors = log.TakeErrors();
        EXPECT_EQ(std::ranges::count_if(
                      errors, [&error](const std::string& line) { return line.find(error) != std::string::npos; }),
                  1)
            << "a failed job is logged once: " << testing::PrintToString(errors);
    }

    std::string first;
    std::string second;
    Testing::LogRecorder log;
};

TEST_F(SmallReleaseTest, AFailedReleaseSaysSoAndLeavesTheOldVersion) {
    // The fixture's own release logged the message of success, which ExpectFailure must not find.
    log.TakeLines();
    Launch("Release");
    Play(R"(allow-error 失败
            allow-error 找不到
            click Row0/bg2/Button_Detail
            wait-text 待更新AB包个数:1
            click Row0/Toggle)");
    // Each case spoils one request, counted from the click: the uploads go bundle, version list, map, version file.
    const struct {
        // Played before the click. "none 2" lets two requests pass, so the fault after it meets
        // the third upload, the map; "none 3" likewise leaves the fourth token request, for the
        // version file. A plain rule meets the first.
        const char* rules;
        const char* error;
    } cases[] = {
        {"service-fail getCloudUploadInfo error-page", "获取Token失败"},
        {"service-fail /upload reset", "AB包上传失败"},
        {"service-fail /upload none 2\nservice-fail /upload malformed", "AB包映射表上传云存储失败"},
        {"service-fail getCloudUploadInfo none 3\nservice-fail getCloudUploadInfo empty", "版本信息上传云存储失败"},
        {"service-fail register-version error-page", "平台'Android'上传失败"},
        {"service-fail register-version empty", "服务器反馈数据为空"},
    };
    for (const auto& [rules, error] : cases) {
        Play(rules);
        ExpectFailure("", error);
    }
    Play("shot release-failed.png");

    // This is valid JSON but holds no object, so reading it succeeds and the contents must be
    // refused.
    File::Write(second + "/AndroidVersion.txt", "null");
    ExpectFailure("", "本地原始版本文件");
    // The version file is still spoiled here, yet the missing bundle is what must be reported, and
    // before any request is sent.
    const std::string bundle = GM::GameFacade::AB()->GetResourceFiles("1_0_0_2", "Android").at("B");
    File::Rename(bundle, second + "/B.00000000.dat");
    TakeRequests("/");
    ExpectFailure("", "要更新的AB包 B 找不到");
    EXPECT_THAT(TakeRequests("/"), ElementsAre());

    // Against the local version 1 this time, once the service has said that it still has that one.
    PackWith(2, "new");
    // Packing version 2 again has put back both the version file and the bundle.
    Launch("Release");
    Play(R"(click Row0/bg2/Button_Detail
            wait-text 正式路径版本：1_0_0_1
            click Row0/Dropdown_SourceVersion
            click Dropdown List/Content/*1
            click Row0/Toggle)");
    // The new map takes over entries from the map of the version compared with, so the release
    // cannot go on without it.
    File::Rename(first + "/CloudResMap.txt", first + "/aside");
    ExpectFailure("", "版本找不到AB包映射表");
    File::Rename(first + "/aside", first + "/CloudResMap.txt");
    Play("click Panel/btn_CloudResMap\nwait-log 所有平台AB包都上传成功\nwait-exit");
    // A did not change, so its entry still points to version 1, while B and the list point to
    // version 2. [^}]* keeps each match within one entry.
    EXPECT_THAT(File::ReadText(second + "/CloudResMap.txt"),
                testing::ContainsRegex(R"("A"[^}]*1_0_0_1.*"B"[^}]*1_0_0_2.*"ZellFrameworkVersion"[^}]*1_0_0_2)"));
}

TEST_F(SmallReleaseTest, SignsEachOfThePublishersCallsWithANonceOfItsOwn) {
    TakeRequests("/");
    Launch("Release");
    Play(R"(click Row0/bg2/Button_Detail
            wait-text 待更新AB包个数:1
            click Row0/Toggle
            click Panel/btn_CloudResMap
            wait-log 所有平台AB包都上传成功
            wait-exit)");
    std::map<std::string, std::vector<std::string>> nonces; // By path.
    std::set<std::string> publishers;
    for (const Service::LoggedRequest& request : app.server.TakeRequests()) {
        // An upload's body is a form and not JSON, so parsing it would throw.
        if (request.method == "POST" && request.path != "/upload") {
            const std::string nonce = nlohmann::json::parse(request.body).at("nonceStr");
            nonces[request.path].push_back(nonce);
            if (request.path != "/api/version") {
                publishers.insert(nonce);
                EXPECT_THAT(nonce, testing::MatchesRegex("[0-9a-f]{32}"));
            }
        }
    }
    EXPECT_THAT(nonces["/api/version"], ElementsAre("xxxx")) << "the app's key signs the fetch, as the app does";
    EXPECT_EQ(nonces["/common/publicfunc/getCloudUploadInfo"].size(), 4)
        << "the bundle, the list, the map, the version";
    EXPECT_EQ(nonces["/api/register-version"].size(), 1);
    // Four token requests and one registration make five. A nonce used twice would leave fewer in
    // the set.
    EXPECT_EQ(publishers.size(), 5) << "each of the publisher's calls has a nonce of its own";
}

TEST_F(SmallReleaseTest, SignsWithThePublishersKeyThatItsConfigurationGives) {
    // Another installation's key, which this service was never given.
    auto config = nlohmann::ordered_json::parse(app.options.EffectiveConfigText());
    config["PublisherKey"] = "another-installations-key";
    app.options.configText = config.dump();
    // As above, the success of version 1 must be out of the log before ExpectFailure looks.
    log.TakeLines();
    TakeRequests("/");
    Launch("Release");
    Play(R"(allow-error 失败
            click Row0/bg2/Button_Detail
            wait-text 待更新AB包个数:1
            click Row0/Toggle)");
    ExpectFailure("", "AB包上传失败");
    EXPECT_TRUE(log.Contains("only the publisher's key signs this"));
    EXPECT_THAT(TakeRequests("/upload"), ElementsAre()) << "no token, so nothing is uploaded";
}

TEST_F(SmallReleaseTest, AFailedFetchCanBeTriedAgain) {
    Launch("Release");
    Play("allow-error 失败\nwait-text 更新项目");
    // Each try ends with the mask gone and the faults cleared, so that the next begins with a
    // usable panel and a working service.
    const auto fetchUntil = [&](const std::string& lines) {
        Play("click Row0/bg2/Button_Detail\n" + lines + "\nwait-gone Panel/Mask\nservice-ok");
    };
    app.server.Fail("Version", Service::Fault::Malformed);
    fetchUntil("wait-text 最新版本信息表获取失败");

    // The storage hands out another version's list, as a stale cache would.
    const auto listOf = [](const char* version) {
        return File::ReadAll(GM::GameFacade::AB()->GetResourceFiles(version, "Android").at(GM::kVersionListName));
    };
    std::string stored;
    for (const auto& entry : fs::recursive_directory_iterator(app.folder / "service/files")) {
        // The stored list is found by its bytes, so the test need not know how the service names
        // its files.
        if (entry.is_regular_file() && File::ReadAll(entry.path()) == listOf("1_0_0_1")) {
            stored = entry.path();
        }
    }
    File::Write(stored, listOf("1_0_0_2"));
    fetchUntil("wait-text 与版本文件不符");
    // The right list must be back before the next tries, or the last could not succeed.
    File::Write(stored, listOf("1_0_0_1"));

    app.server.Fail("/api/version", Service::Fault::ErrorPage);
    fetchUntil("wait-text 下载失败");
    fetchUntil("wait-text 待更新AB包个数:1");
}

TEST_F(SmallReleaseTest, ListsOnlyWellFormedVersionsInOrder) {
    const std::string full = build + "/packed/Release/Full/";
    // As text, 1_0_0_12 would come before 1_0_0_9; as numbers it comes after. The other three are
    // not of the form of a version and must be passed over.
    for (const char* name : {"1_0_0_12", "1_0_0_9", "v1_0", "5", "release"}) {
        fs::copy(full + "1_0_0_1", full + name, fs::copy_options::recursive);
    }
    // A second version list makes the Android folder ambiguous, so 1_0_0_9 stays among all
    // versions but drops out of Android's.
    File::Write(full + "1_0_0_9/Android/ZellFrameworkVersion.stale.dat", "");
    Launch("Release");
    Play("wait-text 更新项目");
    const auto ab = GM::GameFacade::AB();
    EXPECT_THAT(ab->GetAllVersionNames(), ElementsAre("1_0_0_1", "1_0_0_2", "1_0_0_9", "1_0_0_12"));
    EXPECT_THAT(ab->GetVersionNames("Android"), ElementsAre("1_0_0_1", "1_0_0_2", "1_0_0_12"));
    // Bytes that are no version list must give an empty result and not an exception.
    EXPECT_EQ(ab->CompareResourcePack(Base::AsBytes("no list"), "1_0_0_2", "Android"), std::nullopt);
}

TEST_F(SmallReleaseTest, FindsAVariantsBundleUnderTheNameThatTheAppAsksFor) {
    Testing::TestResource resource = Testing::Binary("B", "hd");
    resource.variant = "hd";
    const std::string folder = build + "/packed/Release/Full/1_0_0_3/Android";
    File::MakeFolder(folder);
    Testing::TestRelease(3, {resource}).WriteServerFolder(folder);
    Launch("Release");
    Play("wait-text 更新项目");
    // The key is the plain name "B" without its variant; at() throws if the bundle is listed under
    // another.
    EXPECT_TRUE(File::Exists(GM::GameFacade::AB()->GetResourceFiles("1_0_0_3", "Android").at("B")));
}

} // namespace

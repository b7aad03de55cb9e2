/*
 * Plays short scripts against the app and a test service, and checks how a start gets from its
 * first signed request to the stored base group. Most tests first set up the service, the config
 * or the disk, then play a script that waits for a page, a text or a log line, and compare what
 * the service was asked for. Several run one start just to learn which paths the app asks for, put
 * altered files under those paths, and start again. Logs of requests are taken before the step
 * under test, so that the next look holds just what came after.
 */
#include "app/shell/procedures/home/ForcedUpdate.h"
#include "app/shell/procedures/home/HomeWebController.h"
#include "app/shell/services/web/WebRequestExtension.h"
#include "base/File.h"
#include "base/Format.h"
#include "base/Text.h"
#include "engine/net/HttpRequest.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Text.h"
#include "tests/app/shell/ShellTest.h"

#include <regex>
#include <set>

namespace GM {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;
using namespace std::string_view_literals;

using StartUpTest = ShellTest;

// Used both to recognise a request's path and to pick the path that is to fail. The service keys
// its files without the leading "/files/", so whoever puts a file back cuts those seven characters
// off: "/files/[Version]/a" is put as "[Version]/a".
constexpr std::string_view kVersionFile = "/files/[Version]/";

// The first body is compared as a whole text, so the order of its members, the spacing and the
// signature all count, and the nonce has to be the same on every run. The second is fixed only up
// to its signature, whose value stays open.
TEST_F(StartUpTest, SendsItsSignedRequestsMemberForMember) {
    ReachSizeQuestion();
    const auto requests = app.server.TakeRequests();
    EXPECT_EQ(requests.at(0).contentType, "application/json;charset=utf-8");
    EXPECT_EQ(requests.at(0).body,
              R"({"cmd":"get","nonceStr":"brv4","platform_id":"desktop","program_name":"lanternvale",)"
              R"("sign":"E0B7D901ED7A2EC228CF9FAC05CA7B4DECED2A899B58DCCB6F3A8025F18D42A4",)"
              R"("web_version":"1.0.0"})");
    EXPECT_THAT(requests.at(1).body,
                StartsWith(R"({"nonceStr":"xxxx","platform":"Android","program_name":"lanternvale","sign":")"));
}

TEST_F(StartUpTest, ASecondStartFetchesNothingThatItHas) {
    const std::string start = "click-web #tonggu\ninclude steps/allow-download.drive\nwait-log Pro >> Preload...";
    Play(start);
    // Proves that the first start did download; without it, the empty list after the second start
    // could mean that nothing is ever recorded.
    EXPECT_THAT(TakeFetchedFiles(), Contains(HasSubstr("/Tables.")));
    // The next Play is a new start on the same data folder, so whatever it does not fetch must
    // come from there.
    app.Quit();
    Play(start);
    EXPECT_THAT(TakeFetchedFiles(), testing::IsEmpty());
}

TEST_F(StartUpTest, AStoredFileDamagedBetweenTwoStartsIsFetchedAgainAndThenKept) {
    // The other groups are still to come, so the size question is always asked.
    const std::string start = "click-web #tonggu\ninclude steps/allow-download.drive\nwait-log Pro >> Preload...";
    Play(start);
    app.Quit();
    // Drops the fetches of the full install, or the first case below would find them in its own
    // list and fail.
    std::ignore = TakeFetchedFiles();

    // A table, the larger font bundle, and the list of what the service offers.
    const std::pair<const char*, const char*> cases[] = {{"Tables.dat", "/Tables."},
                                                         {"Fonts-111011.dat", "/Fonts-111011."},
                                                         {"ZellFrameworkVersion.dat", "/ZellFrameworkVersion."}};
    for (const auto& [file, fetched] : cases) {
        SCOPED_TRACE(file);
        const std::string path = app.folder / ("data/Test/" + std::string(file));
        const Base::Bytes whole = Base::File::ReadAll(path);
        Base::Bytes damaged = whole;
        // Turns over every bit of 16 bytes from the middle on, so each of them surely differs
        // while the file keeps its length. In a file of 100 bytes these are the bytes 50 to 65.
        // The file must have at least 31 bytes, or the loop would run past its end.
        for (std::size_t i = damaged.size() / 2; i < damaged.size() / 2 + 16; ++i) {
            damaged[i] = static_cast<std::uint8_t>(~damaged[i]);
        }
        Base::File::Write(path, damaged);

        Play(start);
        app.Quit();
        // Exactly one fetch: the damaged file is asked for again, and none of the intact ones with
        // it.
        EXPECT_THAT(TakeFetchedFiles(), ElementsAre(HasSubstr(fetched)));
        EXPECT_TRUE(Base::File::ReadAll(path) == whole);

        // A third start on the repaired file. It would fetch again if the new copy had been stored
        // without being recorded as good.
        Play(start);
        app.Quit();
        EXPECT_THAT(TakeFetchedFiles(), testing::IsEmpty());
    }
}

TEST_F(StartUpTest, AWrongKeyIsRefused) {
    // The config has to be changed before Play, which starts the app with these options. The key
    // is part of what both sides sign with, so the service answers with its signature error, and
    // Cancel then ends the app.
    app.options.configText = Base::Text::Replace(*app.options.configText, "development-key", "wrong-key");
    Play(R"(allow-error 版本信息获取失败
            wait-log 995:签名错误,错误描述 'the signature is wrong'
            wait-text 版本信息获取失败
            click LoadingPanelV/Panel/DialogPanel2/bg/btns2/Button_Cancel
            wait-exit)");
}

TEST_F(StartUpTest, AnOldAppIsSentToTheStoreAndQuitsWhenThereIsNone) {
    // Waiting for the Cancel button to be gone shows that this dialog leaves no way on into the
    // app. With no store to open, the one button that remains ends it.
    const std::string dialog = R"(allow-error 版本过时
                                  wait-text 版本过低
                                  wait-gone btns2/Button_Cancel
                                  click LoadingPanelV/Panel/DialogPanel2/bg/btns2/Button_Comfirm
                                  wait-exit)";
    // Here the answer about the home page already names the newer version, so the dialog comes up
    // without any click on the page. The second half needs that click, because its word comes from
    // the version file, which is read later.
    app.server.SetHomePage({.latestAppVersion = "1.0.10"});
    Play(dialog);
    app.Quit();

    // The version file may say so too.
    app.server.SetHomePage({});
    // This start is needed for its log alone: the version file must be replaced under the very
    // path that the app asks for.
    ReachSizeQuestion();
    app.Quit();
    for (const Service::LoggedRequest& request : app.server.TakeRequests()) {
        if (request.path.starts_with(kVersionFile)) {
            app.server.Put(request.path.substr(std::strlen("/files/")),
                           R"({"ForceUpdateGame": true, "CloudResMapUri": "http://unused"})");
        }
    }
    Play("click-web #tonggu\n" + dialog);
}

TEST_F(StartUpTest, EachFailureOfTheChainOffersARestartOrAQuit) {
    using enum Service::Fault;
    constexpr std::string_view unreachable = "请检查网络连接是否正常";
    constexpr std::string_view unreadable = "版本信息获取失败";
    // Each row gives the path to fail, the kind of fault, the log line it must cause and the
    // message in the dialog. The rows follow the chain of a start, so a fault in a later row is
    // met only if the steps before it went well.
    const std::tuple<std::string_view, Service::Fault, const char*, std::string_view> failures[] = {
        {"/api/version", Reset, ">>>>获取版本信息地址失败:", unreachable},
        {"/api/version", Empty, ">>>>版本信息获取失败 '服务器反馈数据为空'", unreadable},
        {kVersionFile, ErrorPage, ">>>>下载版本信息失败:HTTP 500", unreachable},
        {kVersionFile, Malformed, ">>>>版本信息获取失败 '", unreadable},
        {"CloudResMap", ErrorPage, ">>>>下载云存储资源映射表失败:HTTP 500", unreachable},
        {"CloudResMap", Malformed, ">>>>解析云存储AB包下载映射表失败 '", unreadable},
        {"ZellFrameworkVersion", CorruptBody, "更新版本列表失败", unreadable},
    };
    constexpr std::string_view dialog = "LoadingPanelV/Panel/DialogPanel2/bg/btns2/";
    // All seven expected log lines contain this word, so one allowance covers the whole table.
    app.visitor.AllowError("失败");
    for (const auto& [path, fault, line, message] : failures) {
        SCOPED_TRACE(line);
        // The fault holds for one request only. It is used up by its own case and cannot disturb
        // the next one.
        app.server.Fail(std::string(path), fault, 1);
        // The back key still quits beside the dialog.
        Play(Base::Format("click-web #tonggu\nwait-log {0}\nwait-text 校验版本失败\nwait-text {1}\n"
                          "include steps/quit.drive",
                          line, message));
        app.Quit();
    }

    // Its buttons: a restart, which gets in once the fault has passed, and a quit.
    app.server.Fail(std::string(kVersionFile), ErrorPage, 1);
    // The restart is awaited in the log before the page is clicked a second time; otherwise the
    // click could land on the page of the old run. Since the fault was good for one request, the
    // second pass reaches the size question.
    Play(Base::Format("click-web #tonggu\nwait-text 校验版本失败\nclick {0}Button_Comfirm\nwait-log Shutdown->Restart\n"
                      "click-web #tonggu\nwait-text 更新资源文件",
                      dialog));
    app.Quit();
    // The earlier fault is spent, so the quit needs a new one.
    app.server.Fail(std::string(kVersionFile), ErrorPage, 1);
    Play(Base::Format("click-web #tonggu\nwait-text 校验版本失败\nclick {0}Button_Cancel\nwait-exit", dialog));
}

TEST_F(StartUpTest, AListOfVersionsThatArrivesWholeButCannotBeReadOffersARestartOrAQuit) {
    ReachSizeQuestion();
    app.Quit();
    // "GFU" and a version that no reader knows, gzipped, with its lengths and checksums.
    constexpr std::string_view list = "\x1f\x8b\x08\x00\x00\x00\x00\x00\x02\x03\x73\x77\x0b\x65\x06\x00\x41\xb6\x55\x0d"
                                      "\x04\x00\x00\x00"sv;
    // The record must describe the false list truthfully, or it would be turned down for its
    // measures and never reach the reader. 4 is "GFU" with its version byte, 24 is the length of
    // the gzipped bytes above, zeros included. The hash codes are signed, so one of them is
    // negative.
    const std::pair<const char*, const char*> measures[] = {{"VersionListLength", "4"},
                                                            {"VersionListHashCode", "223721025"},
                                                            {"VersionListCompressedLength", "24"},
                                                            {"VersionListCompressedHashCode", "-330502257"}};
    for (const Service::LoggedRequest& request : app.server.TakeRequests()) {
        // Cut before the path is looked at, so every logged path needs at least seven characters,
        // or substr throws. The key means something just for paths under "/files/", and only those
        // are put back.
        const std::string key = request.path.substr(std::strlen("/files/"));
        if (request.path.find("/ZellFrameworkVersion.") != std::string::npos) {
            app.server.Put(key, list);
        } else if (request.path.starts_with(kVersionFile)) {
            // Fetches the record as it is served and changes nothing but the four measures, so
            // that all its other members stay valid.
            Engine::HttpRequest served = Engine::HttpRequest::Get(app.server.Address() + request.path);
            served.Wait();
            std::string record(served.Text());
            // The pattern takes any spaces after the colon and a minus sign. The opening quote
            // belongs to it, so "VersionListLength" cannot match inside
            // "VersionListCompressedLength".
            for (const auto& [name, value] : measures) {
                record = std::regex_replace(record, std::regex(Base::Format(R"("{0}": *-?\d+)", name)),
                                            Base::Format(R"("{0}": {1})", name, value));
            }
            app.server.Put(key, record);
        }
    }
    // The log line comes from reading the list itself, which shows that its lengths and checksums
    // had been accepted by then.
    Play(R"(allow-error 反序列化回调函数的版本 '3' 不存在
            click-web #tonggu
            wait-log 反序列化回调函数的版本 '3' 不存在
            wait-text 版本信息获取失败
            click LoadingPanelV/Panel/DialogPanel2/bg/btns2/Button_Cancel
            wait-exit)");
}

TEST_F(StartUpTest, ARecordThatClaimsTooLargeAListIsRefusedBeforeAnythingMoreIsFetched) {
    ReachSizeQuestion();
    app.Quit();
    for (const Service::LoggedRequest& request : app.server.TakeRequests()) {
        if (request.path.starts_with(kVersionFile)) {
            Engine::HttpRequest served = Engine::HttpRequest::Get(app.server.Address() + request.path);
            served.Wait();
            // Claims 1024 * 1024 * 1024 bytes for a list that is really far smaller. Only the
            // number changes; the list itself is left as it was.
            const std::string claim =
                std::regex_replace(std::string(served.Text()), std::regex(R"("VersionListCompressedLength": *\d+)"),
                                   R"("VersionListCompressedLength": 1073741824)");
            // regex_replace returns its input unchanged when nothing matches, and the test would
            // then run against the true record.
            ASSERT_THAT(claim, HasSubstr("1073741824"));
            app.server.Put(request.path.substr(std::strlen("/files/")), claim);
        }
    }
    // The awaited line breaks off before the upper bound, so that bound can change without
    // touching this test.
    Play(R"(allow-error 版本信息获取失败
            click-web #tonggu
            wait-log The version record gives the list of versions 1073741824 bytes compressed, where from 1 to)");
    // Looks at what was asked for since the loop above took the log. The record itself may be in
    // it, but neither the resource map nor the list, which come after it in the chain.
    for (const Service::LoggedRequest& request : app.server.TakeRequests()) {
        EXPECT_THAT(request.path, testing::Not(testing::AnyOf(HasSubstr("CloudResMap"), HasSubstr("ZellFramework"))));
    }
}

TEST_F(StartUpTest, AFileOfMoreValuesThanItsBoundIsRefusedAsItIsRead) {
    ReachSizeQuestion();
    app.Quit();
    // Kept in a variable because each case searches the same log, and the iterator found there
    // points into it.
    const std::vector<Service::LoggedRequest> requests = app.server.TakeRequests();
    // The bounds are the app's own constants, so the test follows when they change.
    const std::pair<std::string_view, std::size_t> cases[] = {
        {kVersionFile, WebRequestExtension::kMaxRecordValues},
        {"CloudResMap", WebRequestExtension::kMaxResourceMapValues}};
    for (const auto& [file, most] : cases) {
        SCOPED_TRACE(file);
        const auto served = std::ranges::find_if(requests, [&](const Service::LoggedRequest& request) {
            return request.path.find(file) != std::string::npos;
        });
        ASSERT_NE(served, requests.end());
        Engine::HttpRequest fetched = Engine::HttpRequest::Get(app.server.Address() + served->path);
        fetched.Wait();
        const std::string original(fetched.Text());
        // Within its bytes, but one value too many: a list of empty records.
        std::string junk = "[{}";
        // The text starts with one empty record and gets most - 1 more. With the list itself that
        // makes most + 1 values: for a bound of 3, "[{},{},{}]" has four.
        for (std::size_t i = 1; i < most; ++i) {
            junk += ",{}";
        }
        app.server.Put(served->path.substr(std::strlen("/files/")), junk + "]");
        Play(Base::Format("allow-error 失败\nclick-web #tonggu\nwait-log JSON of more than {0} values, the most that "
                          "are taken\nwait-text 校验版本失败",
                          most));
        app.Quit();
        // Puts the true file back. The version file is read before the resource map, so without
        // this the second case would stop at the first one's junk.
        app.server.Put(served->path.substr(std::strlen("/files/")), original);
    }
}

TEST_F(StartUpTest, AFailedListOfVersionsNamesTheAddressThatWasAsked) {
    app.server.Fail("/ZellFrameworkVersion.", Service::Fault::ErrorPage, 1);
    app.visitor.AllowError("失败");
    // Has to exist before Play, since it is to hear the lines of this start.
    Testing::LogRecorder heard;
    std::ignore = TakeFetchedFiles();
    Play("click-web #tonggu\nwait-log 更新版本列表失败");

    // Where the cloud resource map puts the list, and not where the resource manager would have looked.
    const std::vector<std::string> asked = TakeFetchedFiles();
    // A single request, so there is just one address that the failure line can rightly name.
    ASSERT_THAT(asked, ElementsAre(HasSubstr("/ZellFrameworkVersion.")));
    const std::vector<std::string> lines = heard.TakeLines();
    const auto failure = std::ranges::find_if(lines, [](const std::string& line) {
        return line.starts_with("从 '") && line.find("更新版本列表失败: 'HTTP 500'") != std::string::npos;
    });
    ASSERT_NE(failure, lines.end());
    EXPECT_TRUE(NamesAnAskedAddress(*failure, "从 '", asked)) << *failure << " " << asked.front();
}

// Ends with a line break, so that further steps can be appended directly.
constexpr std::string_view kSizeAnswer = "click UpdateResourcePanel/Panel/DialogPanel2/bg/btns2/Button_Comfirm\n";
/// Once there is room again: the size question answered, and the base group downloaded and stored.
std::string BaseInstalls() {
    return std::string(kSizeAnswer) + "wait-text 是否允许后台自动更新\ninclude steps/allow-download.drive\n" +
           "wait-log 'Base' 资源组更新完成";
}

TEST_F(StartUpTest, TooLittleRoomIsToldBeforeAnythingIsFetchedAndTryingAgainLooksAgain) {
    // 1 << 20 is 1,048,576 bytes, which the app shows as 1.00M. The optional lets the test lift
    // the limit halfway through, while the app keeps running.
    std::optional<Base::File::FreeSpaceInjector> room(std::in_place, 1 << 20);
    Play("click-web #tonggu\nwait-text 存储空间不足\nwait-text 可用1.00M\nwait-text 重试");
    std::ignore = TakeFetchedFiles();
    // Still too little: the same word again, and nothing fetched.
    Play(std::string(kSizeAnswer) + "step 1\nwait-text 存储空间不足");
    EXPECT_THAT(TakeFetchedFiles(), testing::IsEmpty());

    // From here the real free space counts. The steps begin with the same button as the failed
    // try, so the app must measure again and not repeat its earlier finding.
    room.reset();
    Play(BaseInstalls());
}

TEST_F(StartUpTest, AWriteThatFindsTheDiskFullStopsTheUpdateWithWordOfItAndNoRestart) {
    app.visitor.AllowError("资源更新失败");
    app.visitor.AllowError("资源组更新部分有错误");
    Testing::LogRecorder heard;
    // Fails only writes to the temporary file of one table; all other files are stored as usual.
    std::optional<Base::File::FaultInjector> full(
        std::in_place,
        [](Base::File::Operation operation, const std::string& path) {
            return operation == Base::File::Operation::Write && path.ends_with("/Tables.dat.download");
        },
        std::errc::no_space_on_device);
    // The last step gives a mistaken retry or restart time to show itself before the logs are
    // read.
    Play("click-web #tonggu\n"
         "include steps/allow-download.drive\n"
         "wait-text 资源文件无法保存\n"
         "wait-text 存储空间不足\n"
         "step 2");
    const std::vector<std::string> fetched = TakeFetchedFiles();
    // Asked for once: a full disk is not answered with another download, as a fault of the network
    // would be.
    EXPECT_EQ(std::ranges::count_if(fetched,
                                    [](const std::string& path) { return path.find("/Tables.") != std::string::npos; }),
              1);
    EXPECT_THAT(heard.TakeLines(), testing::Not(Contains(HasSubstr("Shutdown->Restart"))));
    // The half-written file must not stay behind and take up room that is already short.
    EXPECT_FALSE(Base::File::Exists(app.folder / "data/Test/Tables.dat.download"));

    // The same run goes on once there is room, with a click on the dialog's button and no new
    // start.
    full.reset();
    Play(BaseInstalls());
}

TEST_F(StartUpTest, AFullDiskInAnExperiencesOwnUpdateIsNamedOnItsLoadingLineAndNotTriedAgain) {
    app.visitor.AllowError("资源更新失败");
    app.visitor.AllowError("资源组更新部分有错误");
    // Which of the group's files finds the disk full first, and so which line says it, depends on their timing.
    app.visitor.AllowError("No space left on device");
    const auto isDrumFile = [](std::string_view path) { return path.find("/Drum") != std::string_view::npos; };
    // The base group and the preloading are finished before the disk is made full, so the failure
    // can only come from the experience's own files.
    Play("click-web #tonggu\ninclude steps/allow-download.drive\ninclude steps/preload.drive");
    std::ignore = TakeFetchedFiles();
    Testing::LogRecorder heard;
    const Base::File::FaultInjector full(
        [&](Base::File::Operation operation, const std::string& path) {
            return operation == Base::File::Operation::Write && isDrumFile(path) && path.ends_with(".download");
        },
        std::errc::no_space_on_device);
    // The text is awaited twice with time in between, because a retry would have replaced it on
    // the loading line.
    Play("wait-text 更新铜鼓互动资源失败: 存储空间不足, 请清理存储空间后重试。\nstep 10\n"
         "wait-text 更新铜鼓互动资源失败: 存储空间不足");
    // The group stopped at its first full write: no file was asked for twice, and nothing restarted.
    const std::vector<std::string> fetched = TakeFetchedFiles();
    EXPECT_THAT(fetched, Contains(testing::Truly(isDrumFile)));
    // A set drops repeats: the paths a, b, a would give 2 against 3. The check before it makes
    // sure that the list is not simply empty.
    EXPECT_EQ(std::set<std::string>(fetched.begin(), fetched.end()).size(), fetched.size());
    EXPECT_THAT(heard.TakeLines(), testing::Not(Contains(HasSubstr("Shutdown->Restart"))));
}

TEST_F(StartUpTest, ShowsAServedPageButNoLocalFileThatTheServiceNames) {
    app.server.SetHomePage({.address = "index.html"});
    Play("wait-web #tonggu");
    // The request at index 0 asks the service for the address; the page itself comes next.
    EXPECT_EQ(app.server.TakeRequests().at(1).path, "/web/index.html");
    app.Quit();

    // The written page has no element #tonggu. Finding one afterwards shows that the app's own
    // local page came up in place of the named file.
    app.server.SetHomePage({.address = "file://" + app.folder.Write("secret.html", "<p>secret</p>")});
    Play("allow-error 加载本地主界面\nwait-log 加载本地主界面\nwait-web #tonggu");
}

TEST_F(StartUpTest, APageThatFailsLeavesTheLaunchPanelAndIsTriedAgainNextTime) {
    app.server.SetHomePage({.address = "index.html"});
    // Fails once, so the second attempt at the same address can succeed.
    app.server.Fail("index.html", Service::Fault::ErrorPage, 1);
    Play("wait-log 加载路径失败,原因:\nwait LoadingPanelV/Panel\nkey back\nwait-text 再按一次退出程序");
    // Raises the signal by hand, as there is no working page that could send the message. The app
    // then goes back to its home page, and the log line shows that it does not check the version a
    // second time.
    Engine::Scenes::FindComponent<HomeWebController>()->WebSendMassage.Raise("close");
    Play("wait-log 主界面已经校验过一次版本了\nwait-web #tonggu");
}

TEST_F(StartUpTest, TheQuitHintCanBeReadBeforeAnyFontHasBeenDownloaded) {
    Play("wait-web #tonggu\nkey back\nstep 0.6\nshot quit-hint.png");
    const auto texts = Engine::Scenes::FindComponents<Engine::UI::Text>();
    // Compares by the shown text through the projection, so the test does not depend on where the
    // hint sits in the scene.
    const auto hint = std::ranges::find(texts, "再按一次退出程序", &Engine::UI::Text::GetText);
    ASSERT_NE(hint, texts.end());
    // A box with some extent means that the font had a glyph for the first character; with none,
    // the hint would be there but could not be seen.
    EXPECT_FALSE((*hint)->CharacterBox(0).IsEmpty());
}

// The first argument is the version at hand, the second the one it is measured against. Parts are
// compared as numbers: in "1.9" against "1.10", 9 is less than 10, though as text it would be
// greater. Versions with different counts of parts, or an empty one, never force an update, so
// "1.2" passes against "1.3.0". A part that is no number throws.
TEST(ForcedUpdateTest, ComparesVersionsPartByPart) {
    EXPECT_TRUE(ForcedUpdate::IsTooOld("1.1.5", "1.2.0"));
    EXPECT_TRUE(ForcedUpdate::IsTooOld("1.9", "1.10"));
    EXPECT_FALSE(ForcedUpdate::IsTooOld("1.2.0", "1.1.5"));
    EXPECT_FALSE(ForcedUpdate::IsTooOld("1.2", "1.3.0"));
    EXPECT_FALSE(ForcedUpdate::IsTooOld("1", ""));
    EXPECT_THROW(std::ignore = ForcedUpdate::IsTooOld("1.2", "1.x"), Base::Error);
}

} // namespace
} // namespace GM

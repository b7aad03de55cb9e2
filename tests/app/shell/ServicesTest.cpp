/*
 * Tests the app's services from inside the running app: data tables, music, scene switches, the
 * asset cache, downloads, zip archives and the consent dialog. The fixture brings the app to its
 * launch panel, and each test then calls a service directly or plays journey commands. Most
 * results arrive later, so the tests step the app until a condition holds or a log line appears,
 * or wait on a promise that a callback fulfils.
 */
#include "app/shell/procedures/HomeWebProcedure.h"
#include "app/shell/procedures/home/HomePageArchive.h"
#include "app/shell/procedures/home/LoadingPanelV.h"
#include "app/shell/services/ChangeSceneHelper.h"
#include "app/shell/services/CustomDataComp.h"
#include "app/shell/services/SoundExtension.h"
#include "app/shell/services/cache/CacheAssetComp.h"
#include "app/shell/services/tables/DataTableExtension.h"
#include "app/shell/services/update/DownloadAgentHelpers.h"
#include "app/shell/services/zip/ZipManager.h"
#include "base/File.h"
#include "base/Text.h"
#include "engine/render/Texture.h"
#include "engine/scene/Preferences.h"
#include "engine/scene/Scenes.h"
#include "framework/host/EventComp.h"
#include "framework/host/ProcedureComp.h"
#include "framework/presentation/host/sound/SoundComp.h"
#include "tests/app/shell/ShellTest.h"

#include <future>

namespace GM {
namespace {

namespace File = Base::File;
using namespace ZellStage::Runtime;

/// The app on its unpacked content, standing on the launch panel.
class ServicesTest : public ShellTest {
protected:
    ServicesTest() {
        app.options.resources = ResourceSource::Editor;
        // This has to come before Play, which launches the app. The page does not exist, so
        // loading it fails and the app stays on the launch panel; the awaited log line reports
        // that failure.
        app.server.SetHomePage({.address = "missing.html"});
        Play("wait-log 加载路径失败");
    }

    /// An archive of a folder "page" with one file.
    std::string MakeArchive() {
        app.folder.Write("page/aa/index.html", "home");
        // The callback shares ownership of the promise, so it stays alive until set_value has
        // returned, even if the wait ends first and this function goes on.
        const auto zipped = std::make_shared<std::promise<void>>();
        ZipManager::ZipFile({app.folder / "page"}, app.folder / "page.zip", [zipped] { zipped->set_value(); });
        zipped->get_future().wait();
        return std::string(Base::AsText(File::ReadAll(app.folder / "page.zip")));
    }
};

TEST_F(ServicesTest, ATableReportsOnTheBusHowItsLoadWent) {
    std::vector<std::string> reports;
    const auto events = GameFacade::Event();
    events->Register(MsgEvent::DataTable::LoadDataTableSuccess,
                     [&](Base::Object*, const LoadDataTableSuccessEventArgs&) { reports.emplace_back("loaded"); });
    events->Register(MsgEvent::DataTable::LoadDataTableFailure,
                     [&](Base::Object*, const LoadDataTableFailureEventArgs& e) { reports.push_back(e.ErrorMessage); });
    const std::string fonts = "Assets/GameMain/DataTables/Font.txt";
    // The part before the underscore picks the row type and the rest names the table: this one is
    // found below as the DRFont table "Spare". Sound gets a file of font rows, which do not fit
    // it, and so reports a failure. The last two names fit no table; they add neither a report nor
    // a table, which leaves two of each.
    DataTableExtension::LoadDataTable("Font_Spare", fonts, nullptr);
    DataTableExtension::LoadDataTable("Sound", fonts, nullptr);
    DataTableExtension::LoadDataTable("Font_a_b", fonts, nullptr);
    DataTableExtension::LoadDataTable("Nothing", fonts, nullptr);
    app.visitor.WaitUntil("both tables", [&] { return reports.size() == 2; });

    EXPECT_THAT(reports, testing::ElementsAre("loaded", testing::HasSubstr("数据提供者辅助器读取数据失败")));
    EXPECT_EQ(GameFacade::DataTable()->Count(), 2);
    EXPECT_EQ(GameFacade::DataTable()->GetDataTable<DRFont>("Spare")->GetDataRow(1)->FontTag, "Font0");
    // A table that already exists and a file that does not are thrown to the caller at once,
    // unlike the failure to parse, which came over the bus.
    EXPECT_THROW(DataTableExtension::LoadDataTable("Font_Spare", fonts, nullptr), Base::Error);
    EXPECT_THROW(DataTableExtension::LoadDataTable("Scene", "Assets/Missing.txt", nullptr), Base::Error);
}

TEST_F(ServicesTest, NewMusicEndsTheOldEvenWhenItIsUnknown) {
    DataTableExtension::LoadDataTable("BGM", "Assets/GameMain/DataTables/BGM.txt", nullptr);
    // The load finishes in a later step, and PlayBGM needs the rows.
    app.visitor.WaitUntil("the table", [] { return DataTableExtension::FindRow<DRBGM>(1) != nullptr; });
    // Steps the app long enough for a fade to end, then counts the agents that still play. Old and
    // new music may overlap during the fade, so an earlier count could give 2.
    const auto playingAfterFade = [&] {
        app.visitor.Step(4);
        return std::ranges::count_if(GameFacade::Sound()->Owner().FindAllInChildren<BaseSoundAgentHelper>(),
                                     [](const BaseSoundAgentHelper* agent) { return agent->IsPlaying(); });
    };
    SoundExtension::PlayBGM(1);
    EXPECT_NO_THROW(SoundExtension::PauseBGM()) << "it is still loading";
    EXPECT_EQ(playingAfterFade(), 1);
    SoundExtension::PlayBGM(2);
    EXPECT_EQ(playingAfterFade(), 1);
    // No row has the id 999, so there is nothing to play and no serial to return, yet the music
    // that was playing must stop.
    EXPECT_EQ(SoundExtension::PlayBGM(999), std::nullopt);
    EXPECT_EQ(playingAfterFade(), 0);
}

TEST_F(ServicesTest, AFailedSceneSwitchLeavesInputWorking) {
    app.visitor.AllowError("Missing");
    auto helper = std::make_unique<ChangeSceneHelper>();
    helper->LoadSceneComplete.Add([&](bool success) {
        EXPECT_FALSE(success);
        // The helper is destroyed inside its own event, as an owner may do once the switch is
        // over, so it must not use its members after raising it. The null pointer also ends the
        // wait below.
        helper.reset();
    });
    helper->LoadScene("Assets/GameMain/Scenes/Missing.scene");
    app.visitor.WaitUntil("the switch", [&] { return helper == nullptr; });
    EXPECT_TRUE(GameFacade::CustomData()->DefaultEventSys()->IsActive());
}

TEST_F(ServicesTest, TheCacheFetchesOnceAndReportsWhatIsNoSuchAsset) {
    const auto cache = GameFacade::CacheAsset();
    cache->InitCacheAssetCompListener();
    const std::string picture = File::ReadText(app.options.buildFolder + "/content/Assets/GameMain/UI/Common/Disc.png");
    const std::string url = app.server.Put("picture.dat", picture);
    // The second call comes while the first fetch is still under way. Both return nothing, and the
    // count below shows that they shared one request.
    EXPECT_FALSE(cache->GetCacheAsset(url, CacheAssetType::Texture));
    EXPECT_FALSE(cache->GetCacheAsset(url, CacheAssetType::Texture));
    app.visitor.WaitUntil("the picture", [&] { return cache->HasCacheAsset(url); });
    EXPECT_GT(cache->GetCacheAsset(url, CacheAssetType::Texture).Cast<Engine::Texture>().Width(), 0);
    // Only paths that end in .dat are counted, which is why the picture is served under that name.
    EXPECT_EQ(TakeFetchedFiles().size(), 1U);

    app.visitor.AllowError("失败");
    const std::string junk = app.server.Put("junk", "junk");
    // The same bytes are no picture, bundle or sound, so each kind must report the failure and
    // none may hand out an asset.
    for (const CacheAssetType type : {CacheAssetType::Texture, CacheAssetType::AB, CacheAssetType::Audio}) {
        EXPECT_FALSE(cache->GetCacheAsset(junk, type));
        app.visitor.WaitLog("缓存资源下载失败 '" + junk + "'");
    }
}

TEST_F(ServicesTest, ADownloadHelperWithoutItsAgentFetchesNothingAndSaysWhichItIs) {
    app.visitor.AllowError("对应代理器Agent缺少某个方法的注册");
    // Empties the request log, so that the check at the end sees only what the helper asked for.
    std::ignore = TakeFetchedFiles();
    const std::string url = app.server.Put("stray.dat", "stray");
    auto* helper = Engine::SceneObject::Create("StrayHelper")->Add<ABDownloadAgentHelper>();
    helper->Download(url, std::nullopt, nullptr);
    app.visitor.WaitLog("StrayHelper 对应代理器Agent缺少某个方法的注册");
    // The overload for a byte range reports the fault in its own words, without the object's name.
    helper->Download(url, ZellFramework::ByteRange{2}, nullptr);
    app.visitor.WaitLog("本辅助器对应代理器Agent缺少某个方法的注册");
    // Gives a wrongly sent request time to reach the service before the log is read.
    Play("step 0.5");
    EXPECT_THAT(TakeFetchedFiles(), testing::IsEmpty());
    Engine::Destroy(&helper->Owner());
}

TEST_F(ServicesTest, AnArchiveCannotWriteOutsideItsFolder) {
    const std::string archive = MakeArchive();
    // Both replacements are 7 characters long, like "page/aa", so the offsets inside the archive
    // stay right and only the path can be the reason to refuse it. The first would lead from
    // out/in up to out/index.html, the second is absolute, and the third archive is cut off after
    // 40 bytes.
    for (const std::string& bad : {Base::Text::Replace(archive, "page/aa", "a/../.."),
                                   Base::Text::Replace(archive, "page/aa", "/tmp/aa"), archive.substr(0, 40)}) {
        const auto result = std::make_shared<std::promise<bool>>();
        ZipManager::UnzipFile(Base::ToBytes(bad), app.folder / "out/in", [result](bool ok) { result->set_value(ok); });
        EXPECT_FALSE(result->get_future().get());
        // A refusal must leave nothing behind, not even the target folder.
        EXPECT_FALSE(File::FolderExists(app.folder / "out"));
    }
}

TEST_F(ServicesTest, APageArchiveCountsAsInstalledOnlyWhenItUnpacks) {
    const std::string confirm = "click LoadingPanelV/Panel/DialogPanel2/bg/btns2/Button_Comfirm\n";
    bool installed = false;
    // The address serves junk at first, so the download succeeds and the unpacking fails.
    HomePageArchive archive({.web_res = "7", .download_url = app.server.Put("page.zip", "junk"), .size = 2048},
                            Engine::Scenes::FindComponent<LoadingPanelV>(), [&] { installed = true; });
    archive.Offer();
    Play("click btns2/Button_Cancel\nclick Button_Update\n" + confirm + "wait-log 解压失败\nstep 1");
    // Without a stored version the archive still counts as not installed and can be offered again.
    EXPECT_FALSE(installed || Engine::Preferences::Has("WebVersion"));

    // The broken download has to be gone before the second offer, which fetches a proper archive
    // from the same address.
    app.visitor.WaitUntil("the archive to go", [&] { return !File::Exists(app.folder / "data/lanternvale.zip"); });
    app.server.Put("page.zip", MakeArchive());
    archive.Offer();
    Play(confirm + "wait-log 保存主界面资源版本号: 7");
    EXPECT_TRUE(installed);
    EXPECT_EQ(File::ReadText(app.folder / "data/lanternvale/page/aa/index.html"), "home");
}

TEST_F(ServicesTest, ConsentIsAskedForUntilItIsGiven) {
    // The cast to a reference throws if the app is in any other procedure, so the test stops here
    // and not at a later click.
    dynamic_cast<HomeWebProcedure&>(*GameFacade::Procedure()->CurrentProcedure()).StartAfterConsent();
    // Refusing comes first and must leave the question open, so that the privacy text can still be
    // read and agreed to afterwards. The last log line shows that the app then went on.
    Play(R"(click Button_Refuse
            click ReadPrivacy/Button
            shot consent.png
            click-at 0.55 0.475
            wait-text 应用会发送什么
            click PrivacyMain/Navigation
            click Button_Agree
            wait-log 主界面已经校验过一次版本了)");
    EXPECT_EQ(Engine::Preferences::GetInt("HasReadPrivacy"), 1);
}

} // namespace
} // namespace GM

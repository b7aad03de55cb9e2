/*
 * Runs the resource module inside a test Device and checks what callers see: load results, pooled
 * objects, log lines and exceptions. Most tests describe a release as TestResource values, which
 * Ship writes to the read-only area before it starts the device in package mode. Loads finish
 * while the device is stepped, so a test calls Await or Step before it looks at the outcome. Held
 * then tells which objects are still in use. Errors that a test expects have to be taken from the
 * log by that test, since TearDown fails on those that are left.
 */
#include "base/File.h"
#include "base/Format.h"
#include "engine/scene/Assets.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"
#include "framework/core/ZellFacade.h"
#include "framework/core/objectpool/IObjectPoolManager.h"
#include "tests/engine/support/LogRecorder.h"
#include "tests/framework/resource/support/Device.h"
#include "tests/framework/resource/support/TestRelease.h"
#include "tests/support/Folders.h"

#include <gmock/gmock.h>

namespace {

using namespace ZellFramework;
using namespace Testing;
using Status = LoadResourceStatus;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;
using Text = const std::string&;
using Any = const Base::UserData&;

// Builds the text of a template that nests others. Nesting({"Wick"}) gives {"children":
// [{"template": "Assets/Wick.template"}]}; the doubled braces in the format stand for single ones.
std::string Nesting(const std::vector<std::string>& templates) {
    std::string children;
    for (const std::string& name : templates) {
        children += (children.empty() ? "" : ",") + Base::Format(R"({{"template": "Assets/{0}.template"}})", name);
    }
    return R"({"children": [)" + children + "]}";
}

/// Two resources that need each other: Room nests Lamp and Chair, and Lamp nests Wick.
std::vector<TestResource> Furniture() {
    // Room in Rooms needs Lamp in Things, and Lamp needs Wick, back in Rooms. The circle is one of
    // resources and not of assets, so it can be loaded, unlike the templates A and B further down.
    // Hall places a Room under the name "Here".
    return {{"Rooms",
             {{"Assets/Room.template", Nesting({"Lamp", "Chair"})},
              {"Assets/Wick.template", "{}"},
              {"Assets/Hall.scene", R"({"objects": [{"name": "Here", "template": "Assets/Room.template"}]})"}}},
            {"Things", {{"Assets/Lamp.template", Nesting({"Wick"})}, {"Assets/Chair.template", "{}"}}}};
}

// Fixture with one folder and one log per test. The device is optional because some tests need
// other options, or a step before Init, and make their own.
class ResourceLoadTest : public testing::Test {
protected:
    // The release has to be on disk before Init, which reads it. The reference stays valid until
    // TearDown or another call of Ship.
    Device& Ship(const TestRelease& release) {
        release.WriteReadOnlyArea(Device::ReadOnlyArea(folder.Path()));
        device.emplace(folder.Path(), Device::Options{ResourceMode::Package});
        device->Init();
        return *device;
    }

    static IObjectPoolManager& Pools() { return *ZellFacade::GetManager<IObjectPoolManager>(); }

    /// What stays pooled however often the pools are asked to let go.
    static std::vector<std::string> Held() {
        // One pass may not be enough: an asset that is released can leave its dependencies and its
        // resource without a user, and these can go in a later pass. Ten passes are more than the
        // chain Room, Lamp, Wick needs.
        for (int i = 0; i < 10; ++i) {
            Pools().ReleaseAllUnused();
        }
        std::vector<std::string> names;
        for (const BaseObjectPool* pool : Pools().GetAllObjectPools()) {
            std::ranges::transform(pool->GetAllObjectInfos(), std::back_inserter(names), &ObjectInfo::Name);
        }
        return names;
    }

    void TearDown() override {
        // The device goes first, so that errors logged while it shuts down are seen by the check
        // below.
        device.reset();
        EXPECT_THAT(log.TakeErrors(), IsEmpty());
    }

    TempFolder folder;
    LogRecorder log;
    std::optional<Device> device;
};

TEST_F(ResourceLoadTest, EveryLoadTypeGivesThePlainBytesFromAFileOrAContainer) {
    std::vector<TestResource> resources;
    // Makes 7 load types * 2 places * 2 lengths = 28 resources, with names such as "R4Box700". The
    // name is also the end of the contents, so that bytes taken from the wrong resource do not
    // compare equal.
    for (int type = 0; type <= 6; ++type) {
        for (const char* container : {"", "Box"}) {
            for (const std::size_t length : {5, 700}) { // On both sides of what quick decryption covers.
                const std::string name = Base::Format("R{0}{1}{2}", type, container, length);
                resources.push_back({name,
                                     {{"Assets/" + name + ".txt", std::string(length, 'a') + name}},
                                     static_cast<LoadType>(type),
                                     "",
                                     container});
            }
        }
    }
    Device& app = Ship({1, resources});
    for (const TestResource& resource : resources) {
        const auto& [asset, contents] = *resource.assets.begin();
        // Relies on the order of the enum: LoadFromBinary and the types after it are binary. A
        // binary asset has to be loaded as binary and the others as assets; the other way round
        // gives TypeError.
        const bool isBinary = resource.loadType >= LoadType::LoadFromBinary;
        EXPECT_EQ((isBinary ? app.LoadBinary(asset) : app.Load(asset)).text, contents) << asset;
        EXPECT_EQ((isBinary ? app.Load(asset) : app.LoadBinary(asset)).status, Status::TypeError) << asset;
        // Compares the numeric values of the result: 2 and 3 for an asset, 4 and 5 for a binary
        // one, where the odd number means that it lies in a container.
        EXPECT_EQ(static_cast<int>(app.Resources().HasAsset(asset)), (isBinary ? 4 : 2) + !resource.fileSystem.empty());
        if (isBinary && !resource.fileSystem.empty()) {
            // The short binary assets test the end of the data. "aaaaaR4Box5" has 11 bytes, so
            // from offset 3 there are 8 to read and one '#' stays in the buffer. Offset 218 is
            // past the end, so nothing is read and nine '#' stay.
            for (const int offset : {3, 218}) {
                Base::Bytes buffer(9, '#');
                const int count = app.Resources().LoadBinarySegmentFromFileSystem(asset, offset, buffer);
                // Without std::min, substr would throw std::out_of_range for an offset past the
                // end.
                const std::string wanted = contents.substr(std::min<std::size_t>(offset, contents.size()), 9);
                EXPECT_EQ(Base::AsText(buffer), wanted + std::string(9 - count, '#')) << asset;
            }
        }
    }
}

TEST_F(ResourceLoadTest, DependenciesComeFirstAndStayUntilTheirLastUserHasGone) {
    Device& app = Ship({1, Furniture()});
    std::vector<std::string> progress;
    std::vector<Base::UserData> rooms;
    const LoadAssetCallbacks callbacks([&](Text, Any asset, float, Any) { rooms.push_back(asset); }, {}, {},
                                       [&](Text, Text, int loaded, int total, Any userData) {
                                           // Two loads share these callbacks, and just the first
                                           // one passes user data. The test on it keeps the second
                                           // load's progress out of the list.
                                           if (userData) {
                                               progress.push_back(Base::Format("{0}/{1}", loaded, total));
                                           }
                                       });
    app.Resources().LoadAsset("Assets/Room.template", callbacks, Base::UserData::Box(1));
    app.Resources().LoadAsset("Assets/Room.template", callbacks);
    app.Await([&] { return rooms.size() == 2; });

    // Both requests get the same object, not two copies.
    EXPECT_EQ(rooms[0], rooms[1]);
    // The total counts direct dependencies, Lamp and Chair. Wick belongs to Lamp and is not
    // counted.
    EXPECT_THAT(progress, ElementsAre("1/2", "2/2"));
    EXPECT_NE(rooms[0].Cast<Engine::Template>().Root().Find("Lamp/Wick"), nullptr);
    app.Resources().UnloadAsset(rooms[0]);
    // Room was handed out twice and given back once, so Room, Lamp, Chair, Wick and their two
    // resources have to stay. After the second UnloadAsset nothing may be left.
    EXPECT_EQ(Held().size(), 6U) << "four assets and two resources";
    app.Resources().UnloadAsset(rooms[1]);
    EXPECT_THAT(Held(), IsEmpty());
    EXPECT_EQ(Engine::Assets::Locate("Assets/Lamp.template"), nullptr);
}

TEST_F(ResourceLoadTest, ASceneLoadsUnloadsAndLoadsAgain) {
    Device& app = Ship({1, Furniture()});
    // The second visit starts with empty pools, as the last check of the first one ensures, so it
    // shows that unloading leaves nothing behind that would block a new load.
    for (int visit = 0; visit < 2; ++visit) {
        EXPECT_EQ(app.LoadScene("Assets/Hall.scene").status, Status::Success);
        EXPECT_NE(Engine::Scenes::FindObject("Here/Lamp/Wick"), nullptr);
        EXPECT_TRUE(app.UnloadScene("Assets/Hall.scene"));
        EXPECT_EQ(Engine::Scenes::Find("Hall"), nullptr);
        EXPECT_THAT(Held(), IsEmpty());
    }
    // In package mode, unloading a scene that is no longer loaded throws. In editor mode it
    // returns false, as the last test shows.
    EXPECT_THAT([&] { app.UnloadScene("Assets/Hall.scene"); },
                ThrowsMessage<Base::Error>("Can not find asset of scene 'Assets/Hall.scene'."));
}

TEST_F(ResourceLoadTest, AFailedDependencyIsReportedOnceLeaksNothingAndCanBeRetried) {
    Device& app = Ship({1, Furniture()});
    const std::string things = Device::ReadOnlyArea(folder.Path()) + "/Things.dat";
    // The good bytes are kept so that the same running device can try again once they are
    // restored.
    const Base::Bytes sound = Base::File::ReadAll(things);
    Base::File::Write(things, "junk");

    std::vector<std::string> reports;
    app.Resources().LoadAsset("Assets/Room.template",
                              LoadAssetCallbacks([&](Text, Any, float, Any) { reports.emplace_back("loaded"); },
                                                 [&](Text, Status status, Text message, Any) {
                                                     reports.push_back(Base::Format("{0} {1}", status, message));
                                                 }));
    // Waits until no load is listed, instead of for a callback, so that a second report would also
    // have arrived and been counted.
    app.Await([&] { return app.Resources().GetAllLoadAssetInfos().empty(); });
    // Lamp and Chair both lie in the damaged file, yet Room may report one failure.
    EXPECT_THAT(reports, ElementsAre(AllOf(HasSubstr("DependencyError 无法加载依赖资源"), HasSubstr("'NotExist'"))));
    // Takes the errors, since TearDown would fail on them. Each looks at the text of the lines and
    // leaves their number open.
    EXPECT_THAT(log.TakeErrors(), testing::Each(HasSubstr("Things.dat: This is not an asset bundle.")));
    EXPECT_THAT(Held(), IsEmpty());

    // The retry has to succeed on the same device, so the failure must not be remembered.
    Base::File::Write(things, sound);
    EXPECT_EQ(app.Load("Assets/Room.template").status, Status::Success);
}

TEST_F(ResourceLoadTest, RequestsThatCannotBeMetAreRefusedAtOnce) {
    // A needs B and B needs A, so neither could be loaded first. The request has to fail with a
    // message instead of waiting forever.
    Device& app = Ship({1, {{"Loop", {{"Assets/A.template", Nesting({"B"})}, {"Assets/B.template", Nesting({"A"})}}}}});
    EXPECT_EQ(app.Load("Assets/A.template").text, "无法加载资源 'Assets/A.template' 的依赖资源 'Assets/B.template'");
    EXPECT_EQ(app.Load("Assets/None.txt").status, Status::NotExist);
    EXPECT_EQ(app.Resources().GetBinaryLength("Assets/None.txt"), -1);

    const LoadAssetCallbacks successOnly([](Text, Any, float, Any) { ADD_FAILURE(); });
    // With no failure callback, an unknown name under "Assets/" throws. A name outside "Assets/"
    // is logged instead, and the call returns.
    EXPECT_THROW(app.Resources().LoadAsset("Assets/None.txt", successOnly), Base::Error);
    app.Resources().LoadAsset("Elsewhere/A.template", successOnly);
    EXPECT_THAT(log.TakeErrors(), ElementsAre("要加载资源的名称 'Elsewhere/A.template' 没有以“Assets/”开头"));
    Base::Bytes buffer(1);
    // Both reads return 0 for an unknown asset, but just the one for the whole asset logs an
    // error; the list below has no line for "Segment".
    EXPECT_EQ(app.Resources().LoadBinaryFromFileSystem("Whole", buffer), 0);
    EXPECT_EQ(app.Resources().LoadBinarySegmentFromFileSystem("Segment", 0, buffer), 0);
    EXPECT_THAT(log.TakeErrors(), ElementsAre("Binary asset name 'Whole' is invalid."));
    EXPECT_THAT(app.Resources().GetAllLoadAssetInfos(), IsEmpty());

    // The variant is refused because Ship has already called Init. The next two calls fail for
    // similar reasons: Init works once, and Check belongs to the updatable mode.
    EXPECT_THAT([&] { app.Resources().SetCurrentVariant("en"); },
                ThrowsMessage<Base::Error>("此刻你无法设置 ‘当前变体’ 参数"));
    EXPECT_THAT([&] { app.Init(); }, ThrowsMessage<Base::Error>("初始化器为null"));
    EXPECT_THAT([&] { app.Check(); }, ThrowsMessage<Base::Error>("当前资源模式不是可更新模式"));
}

TEST_F(ResourceLoadTest, ACallerThatThrowsOrIsGoneCostsNoAgentAndNoAsset) {
    Device& app = Ship({1, Furniture()});
    auto caller = std::make_unique<Base::Object>();
    app.Resources().LoadAsset("Assets/Room.template", LoadAssetCallbacks({caller.get(), [](Text, Any, float, Any) {}}));
    // The caller goes before the device is stepped, so the load finishes with nobody to take the
    // asset. It must then be released, which Held checks.
    caller.reset();
    app.Await([&] { return app.Resources().GetAllLoadAssetInfos().empty(); });
    EXPECT_THAT(Held(), IsEmpty());

    app.Resources().LoadAsset("Assets/Wick.template",
                              LoadAssetCallbacks([](Text, Any, float, Any) { throw Base::Error("oops"); }));
    app.Await([&] { return app.Resources().GetAllLoadAssetInfos().empty(); });
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("oops")));
    // The three load agents must be free again. One that stayed busy after the exception would be
    // lost for later loads.
    EXPECT_EQ(app.Resources().Manager().LoadFreeAgentCount(), 3);

    // Ends the run with work in flight.
    app.Resources().LoadAsset("Assets/Room.template", LoadAssetCallbacks([](Text, Any, float, Any) {}));
    // TearDown now destroys the device, and its check of the log covers the loads that were cut
    // short.
    app.Step(2);
}

TEST_F(ResourceLoadTest, OnlyTheCurrentVariantIsInTheCatalogue) {
    TestRelease(1, {{.name = "ui", .assets = {{"Assets/Hello.txt", "hello"}}, .group = "Ui", .variant = "en"},
                    {.name = "ui", .assets = {{"Assets/Hello.txt", "你好"}}, .group = "Ui", .variant = "zh"},
                    {.name = "all", .assets = {{"Assets/All.txt", ""}}, .group = "All"}})
        .WriteReadOnlyArea(Device::ReadOnlyArea(folder.Path()));
    // Ship is not used here, because the variant has to be set before Init.
    Device app(folder.Path(), {ResourceMode::Package});
    app.Resources().SetCurrentVariant("zh");
    app.Init();
    EXPECT_EQ(app.Load("Assets/Hello.txt").text, "你好");
    // The group without a name covers the whole catalogue. Resource "ui" is there once, as zh; the
    // en variant with the same asset name is left out.
    EXPECT_THAT(app.Resources().GetResourceGroup()->GetResourceNames(), ElementsAre("all.dat", "ui.zh.dat"));
    const auto both = app.Resources().GetResourceGroupCollection({"Ui", "All"});
    // "Ui" and "All" together contain the same two resources as the group without a name, so the
    // lengths match, and in package mode everything is ready from the start.
    EXPECT_EQ(both->ReadyLength(), app.Resources().GetResourceGroup()->TotalLength());
    EXPECT_EQ(both->Progress(), 1);
}

TEST_F(ResourceLoadTest, TheReadWriteFolderFollowsItsTwoSettings) {
    // The settings are pieces of JSON, so the ones that are not empty end in a comma. The folder
    // is Test when both settings or neither is given, and Official when one is.
    const std::pair<const char*, const char*> cases[] = {
        {"", "Persistent/Test"},
        {R"("useTestPath": true,)", "Persistent/Official"},
        {R"("readWritePathType": "TemporaryCache",)", "Cache/Official"},
        {R"("readWritePathType": "TemporaryCache", "useTestPath": true,)", "Cache/Test"},
    };
    for (const auto& [settings, path] : cases) {
        EXPECT_EQ(Device(folder.Path(), {.settings = settings}).Resources().ReadWritePath(), folder / path);
    }
}

TEST_F(ResourceLoadTest, UnusedAssetsAreUnloadedOnTheTimer) {
    Device app(folder.Path());
    // Emptying the log first makes the answer depend on this stretch of time alone. Ten steps of
    // 0.1 seconds make one second, so 59 seconds are 590 steps.
    const auto unloadsWithin = [&](int seconds) {
        log.TakeLines();
        app.Step(seconds * 10, 0.1F);
        return log.Contains("正在释放不在用的资源");
    };
    app.Resources().UnloadUnusedAssets(false);
    // After a request that is not forced, the unload comes between 59 and 61 seconds. With no new
    // request, the next one comes about 300 seconds after that. The margins leave room for
    // rounding in the sum of the steps. A forced request is met within a second.
    EXPECT_FALSE(unloadsWithin(59));
    EXPECT_TRUE(unloadsWithin(2));
    EXPECT_FALSE(unloadsWithin(297));
    EXPECT_TRUE(unloadsWithin(4));
    app.Resources().ForceUnloadUnusedAssets(true);
    EXPECT_TRUE(unloadsWithin(1));
}

TEST_F(ResourceLoadTest, EditorModeServesTheProjectFolder) {
    // The resources are ignored here: in this mode assets are plain files under the project
    // folder, with no release and no call of Init.
    for (const TestResource& resource : Furniture()) {
        for (const auto& [name, contents] : resource.assets) {
            folder.Write(name, contents);
        }
    }
    const std::string note = folder.Write("Assets/Notes/Note.txt", "hello");
    Device app(folder.Path(), {ResourceMode::Unspecified});
    ASSERT_TRUE(app.Resources().IsReady());

    EXPECT_EQ(app.Resources().HasAsset("Assets/Notes/Note.txt"), HasAssetResult::AssetOnDisk);
    EXPECT_EQ(app.Load("Assets/Notes/Note.txt").text, "hello");
    EXPECT_EQ(app.LoadBinary("Assets/Notes/Note.txt").text, "hello");
    // The case of the path has to match even if the file system would accept it, and the log names
    // the real path. The next path, with "..", leads to a file that exists and is refused as well.
    EXPECT_EQ(app.Load("Assets/notes/Note.txt").status, Status::NotExist);
    EXPECT_TRUE(log.Contains("的真实路径是 'Assets/Notes/Note.txt'"));
    EXPECT_EQ(app.Load("Assets/../Assets/Notes/Note.txt").status, Status::NotExist);

    EXPECT_EQ(app.LoadScene("Assets/Hall.scene").status, Status::Success);
    EXPECT_NE(Engine::Scenes::FindObject("Here/Lamp/Wick"), nullptr);
    EXPECT_TRUE(app.UnloadScene("Assets/Hall.scene"));
    EXPECT_FALSE(app.UnloadScene("Assets/Hall.scene"));

    std::vector<std::string> read;
    const LoadBytesCallbacks callbacks(
        [&](Text, const Base::Bytes& bytes, float, Any) { read.emplace_back(Base::AsText(bytes)); },
        [&](Text, Text, Any) { read.emplace_back("failed"); });
    for (const std::string& uri : {note, "file://" + note, note + ".missing"}) {
        app.Resources().LoadBytes(uri, callbacks);
    }
    // No callback may run inside LoadBytes itself; the results arrive in order when the device is
    // stepped.
    EXPECT_THAT(read, IsEmpty());
    app.Step(2);
    EXPECT_THAT(read, ElementsAre("hello", "hello", "failed"));
    EXPECT_THAT([&] { return app.Resources().GetResourceGroup("Base"); },
                ThrowsMessage<Base::Error>("GetResourceGroup:Base"));
}

} // namespace

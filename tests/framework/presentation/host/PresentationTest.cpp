/*
 * Runs the whole framework inside the test engine and checks how its UI, entity, sound and scene
 * components behave together at shutdown, restart and low memory. The fixture's constructor packs
 * a few small assets, loads a first scene that declares the framework's components and waits for
 * the resources; the UI, sound and scene tests build on the same fixture. A call only starts a
 * load, stepping the engine carries it through, and a global trace then tells in which order the
 * hooks ran. Component references must be fetched again after a restart, because the old
 * components are gone.
 */
#include "tests/framework/presentation/host/PresentationTest.h"

#include "bench/support/Allocations.h"
#include "engine/Types.h"
#include "framework/core/ZellFacade.h"
#include "framework/core/fsm/IFsmManager.h"
#include "framework/host/ObjectPoolComp.h"
#include "framework/host/Types.h"
#include "framework/presentation/host/Types.h"
#include "framework/resource/host/ResourceComp.h"
#include "framework/resource/host/Types.h"
#include "tests/media/MediaFiles.h"
#include "tools/packer/Pack.h"

namespace Testing {
namespace {

// The tests lean on these settings: "Pair" has two agents to compete for, "Quiet" is halved by the
// mixer and keeps a playing sound against an equal one, "Empty" can play nothing, and "Dialog"
// sorts above "Default" through its depth of 2. The child "Screen" is the object that
// `instanceRoot` names, so the UI groups end up beneath it.
constexpr std::string_view kFirstScene = R"({"objects": [{"name": "Framework",
    "components": {
        "FacadeComp": {}, "EventComp": {}, "FsmComp": {}, "ObjectPoolComp": {}, "ReferencePoolComp": {},
        "FileSystemComp": {}, "DownloadComp": {}, "ResourceComp": {"resourceMode": "Package"}, "SceneComp": {},
        "UIComp": {"instanceRoot": "Screen", "enableOpenUIPanelDependencyAssetEvent": true,
                   "uiGroups": [{"name": "Default"}, {"name": "Dialog", "depth": 2}]},
        "EntityComp": {"enableShowEntityDependencyAssetEvent": true, "entityGroups": [{"name": "Props"}]},
        "SoundComp": {"audioMixer": {"groups": {"Master": 1, "Master/Quiet": 0.5}}, "soundGroups": [
            {"name": "Pair", "agentHelperCount": 2}, {"name": "Quiet", "avoidBeingReplacedBySamePriority": true},
            {"name": "Empty", "agentHelperCount": 0}]}},
    "children": [{"name": "Screen", "components": {"Canvas": {}}}]}]})";

// Writes the sources, packs them and puts the result in the streaming folder. It has to finish
// before AwaitStart() initialises the resources.
void Pack(const TempFolder& folder) {
    const auto write = [&](const std::string& name, std::string_view contents) {
        folder.Write("Content/Assets/" + name, contents);
    };
    for (const std::string name : {"A", "B", "C"}) {
        write(name + ".template", R"({"components": {"Canvas": {}, "TracedPanel": {}}})");
    }
    for (const int hertz : {400, 1000, 2500}) {
        write(std::to_string(hertz) + ".ogg", Base::AsText(SoundFile(SoundFormat::Opus, 2, Tone(hertz))));
    }
    write("Box.template", R"({"children": [{"name": "Socket"}]})");
    // Nesting Box.template gives this panel exactly one dependency, which the dependency events
    // report as 1 of 1.
    write("Crated.template", R"({"components": {"Canvas": {}, "TracedPanel": {}},
                                 "children": [{"template": "Assets/Box.template"}]})");
    // The scene brings its own listener, to compete with the framework's, and a crate from
    // Box.template, so that loading it reports a dependency.
    write("Yard.scene",
          R"({"objects": [{"name": "Eye", "tag": "MainCamera", "components": {"Camera": {}, "AudioListener": {}}},
                                        {"name": "Crate", "template": "Assets/Box.template"}]})");
    write("Zoo.scene", R"({"objects": []})");
    write("Note.txt", "neither a template nor a sound");

    Packer::Pack({.contentFolder = folder / "Content",
                  .manifestPath = folder.Write("resources.json", R"({"groups": [{"name": "Base"}], "resources": [
                      {"name": "Scenes", "group": "Base", "assets": ["*.scene"]},
                      {"name": "Rest", "group": "Base", "assets": ["**"]}]})"),
                  .outputFolder = folder / "Packed"});
    std::filesystem::rename(folder / "Packed/Streaming/Package", folder / "Streaming/Package");
}

} // namespace

// The trace and the tick flag are globals that outlive a test, so they are reset first. The types
// must be registered before the scene is loaded, since the scene names its components by type.
PresentationTest::PresentationTest() {
    trace = {};
    isTicksNoted = false;
    Engine::RegisterTypes();
    RegisterHostTypes();
    RegisterResourceHostTypes();
    RegisterPresentationHostTypes();
    Base::TypeRegistry::Register<TracedPanel, TracedEntity>();
    Pack(folder);
    Engine::Scenes::LoadNow(WriteAsset("Assets/First.scene", kFirstScene));
    AwaitStart();
}

// Also called after a restart, where it replaces the four references to the components that were
// destroyed. A failed assertion returns from this method only; the caller carries on.
void PresentationTest::AwaitStart() {
    Step();
    ASSERT_TRUE(RunTimeFacade::AllCompIsReady());
    ui = RunTimeFacade::GetComp<UIComp>();
    entities = RunTimeFacade::GetComp<EntityComp>();
    sounds = RunTimeFacade::GetComp<SoundComp>();
    scenes = RunTimeFacade::GetComp<SceneComp>();
    bool isReady = false;
    RunTimeFacade::GetComp<ResourceComp>()->InitResources([&] { isReady = true; });
    ASSERT_TRUE(StepUntil([&] { return isReady; }));
}

// Waiting for the lists to empty is not enough: an event raised in the last of those steps is
// delivered in the next one, hence the extra step.
void PresentationTest::Settle() {
    ASSERT_TRUE(StepUntil([&] {
        return RunTimeFacade::GetComp<ResourceComp>()->GetAllLoadAssetInfos().empty() &&
               scenes->GetUnloadingSceneAssetNames().empty();
    }));
    Step();
}

// Returns the hooks of exactly one step, in order. Whatever was traced before is thrown away, so a
// test that cares about it must take it first.
std::string PresentationTest::Tick() {
    trace.Take();
    isTicksNoted = true;
    Step();
    isTicksNoted = false;
    return trace.Take();
}

// Adds up the spawn counts of the entries with that name in the resource component's asset pool.
// An asset that was never loaded gives 0, just like one whose loads have all been given back.
int PresentationTest::LoadCount(std::string_view assetName) {
    int count = 0;
    const auto isAssetPool = [](const BaseObjectPool& pool) { return pool.Name() == "Asset Pool"; };
    for (const ObjectInfo& info :
         RunTimeFacade::GetComp<ObjectPoolComp>()->GetObjectPool(isAssetPool)->GetAllObjectInfos()) {
        count += info.Name == assetName ? info.SpawnCount : 0;
    }
    return count;
}

namespace {

/// Something of each kind is open.
class BusyTest : public PresentationTest {
protected:
    // The sound loops and fades in over 600 seconds, so it is still playing and still fading
    // whenever a test looks. Attaching waits until after Settle(), as both entities must be shown
    // by then; entity 2 becomes the child of entity 1.
    BusyTest() {
        panel = ui->OpenUIPanel("Assets/A.template", "Default");
        entities->ShowEntity<TracedEntity>(1, "Assets/Box.template", "Props");
        entities->ShowEntity<TracedEntity>(2, "Assets/Box.template", "Props");
        sound = sounds->PlaySound("Assets/400.ogg", "Pair", 0, {.Loop = true, .FadeInSeconds = 600});
        scenes->LoadScene("Assets/Yard.scene");
        Settle();
        entities->AttachEntity(2, 1);
    }

    /// Ends the run with loads under way and a state that, like the app's, tidies up after the managers have.
    void End(TypeShutdown kind);

    int panel = 0;
    int sound = 0;
};

struct Tidier : FsmState<UIComp> {
    void OnLeave(bool) override { trace.Note("leave"); }
};

// Makes the UI component the owner of a state machine whose state leaves during the shutdown. The
// leave hook then calls managers that have already closed everything, with ids and references that
// were valid before.
void BusyTest::End(TypeShutdown kind) {
    ZellFacade::GetManager<IFsmManager>()->CreateFsm(ui.Get(), MakeStates<UIComp, Tidier>())->Start<Tidier>();
    trace.Once("leave", [this, openPanel = Base::Ref(ui->GetUIPanel(panel))] {
        ui->CloseUIPanel(openPanel);
        ui->CloseUIPanel(panel);
        entities->HideEntity(1);
        sounds->PauseSound(sound);
        trace.Note("tidied");
    });
    ui->OpenUIPanel("Assets/B.template", "Default");
    entities->ShowEntity<TracedEntity>(3, "Assets/C.template", "Props");
    sounds->PlaySound("Assets/1000.ogg", "Pair");
    scenes->LoadScene("Assets/Zoo.scene");
    // Drops the hooks of the setup, so the check below sees the shutdown alone.
    trace.Take();
    RunTimeFacade::Shutdown(kind);
    Step();
    // "tidied" is noted only if none of the late calls threw, and it comes last only if none of
    // them ran another panel or entity hook.
    EXPECT_THAT(trace.Take(), testing::EndsWith("leave tidied"));
    EXPECT_FALSE(ui);
}

/// A first scene with a component whose helper cannot be made.
class HelperlessTest : public EngineTest {
protected:
    // Derives from EngineTest because PresentationTest's constructor would already insist on a
    // framework that is ready. No assets are packed, as the start fails before they matter.
    HelperlessTest() {
        Engine::RegisterTypes();
        RegisterHostTypes();
        RegisterResourceHostTypes();
        RegisterPresentationHostTypes();
    }
};

TEST_F(HelperlessTest, AComponentWithoutItsHelperSaysSoAndNothingStarts) {
    const std::pair<std::string, std::string> cases[] = {
        {R"("UIComp": {"uiPanelHelperTypeName": "Gone"})", "无法创建UiPanel辅助器BaseUIPanelHelper"},
        {R"("SoundComp": {"soundHelperTypeName": "Gone"})", "无法创建声音辅助器SoundHelper"},
        {R"("EntityComp": {"entityHelperTypeName": "Gone"})", "无法创建实体辅助器EntityHelper"},
    };
    // Each round loads a scene under the same name, so the previous one has to be shut down and
    // unloaded completely before the next.
    for (const auto& [component, error] : cases) {
        Engine::Scenes::LoadNow(WriteAsset("Assets/First.scene", R"({"objects": [{"name": "Framework", "components": {
            "FacadeComp": {}, "EventComp": {}, "ObjectPoolComp": {}, )" +
                                                                     component + "}}]}"));
        Step();
        // Exactly one error may appear: a missing helper must not set off further ones in the
        // components that did start.
        EXPECT_THAT(log.TakeErrors(), testing::ElementsAre(error));
        EXPECT_FALSE(RunTimeFacade::AllCompIsReady()) << error;
        RunTimeFacade::Shutdown(TypeShutdown::None);
        Step();
        // The store reads the file again only once nothing uses the old scene.
        Engine::Scenes::Unload("First");
        Step(2);
    }
}

TEST_F(BusyTest, AQuitClosesEverythingBeforeTheStatesLeave) {
    int hooks = 0;
    // These names end in "end" only when the hook was told of a shutdown; an ordinary close would
    // note "exit" or "hide" and leave the count below 3.
    for (const char* hook : {"A.end", "1.end", "2.end"}) {
        trace.Once(hook, [&] { ++hooks; });
    }
    End(TypeShutdown::Quit);
    EXPECT_EQ(hooks, 3);
    EXPECT_TRUE(runtime->HasQuit());
}

TEST_F(BusyTest, ARestartBeginsAfresh) {
    End(TypeShutdown::Restart);
    AwaitStart();
    // Serial ids begin at 1 again, and the "A.init" expected below shows that the panel is a new
    // instance, not one kept from before the restart.
    EXPECT_EQ(ui->OpenUIPanel("Assets/A.template", "Default"), 1);
    scenes->LoadScene("Assets/Yard.scene");
    Settle();
    EXPECT_EQ(trace.Take(), "A.init A.enter A.resume A.reveal");
    // The first scene and Yard. The load of Zoo that was under way at the restart must not turn up
    // here.
    EXPECT_EQ(Engine::Scenes::Count(), 2);
}

TEST_F(BusyTest, LowMemoryFreesIdleInstances) {
    const Base::Ref<UIPanel> closed = ui->GetUIPanel(panel);
    ui->CloseUIPanel(closed);
    // A closed panel goes back to its pool in the next tick; until then it is not idle and low
    // memory would pass it by.
    Step();
    Engine::Application::LowMemory().Raise();
    Step();
    EXPECT_FALSE(closed);
    EXPECT_EQ(LoadCount("Assets/A.template"), 0);
    EXPECT_TRUE(entities->HasEntity(1));
}

TEST_F(BusyTest, ALockedInstanceOutlastsLowMemory) {
    const Base::Ref<UIPanel> closed = ui->GetUIPanel(panel);
    const Base::Ref<Entity> hidden = entities->GetEntity(1);
    // Entity 2, the child of entity 1. Hiding the parent hides it too, and as it is not locked,
    // its destruction proves that memory really was freed.
    const Base::Ref<Entity> unlocked = entities->GetChildEntity(1);
    ui->SetUIPanelInstanceLocked(closed, true);
    entities->SetEntityInstanceLocked(hidden, true);
    ui->CloseUIPanel(closed);
    entities->HideEntity(hidden);
    Step();
    Engine::Application::LowMemory().Raise();
    Step();
    EXPECT_TRUE(closed);
    EXPECT_TRUE(hidden);
    EXPECT_FALSE(unlocked);
}

// Both requests for the same asset are started before either has finished, so each must get its
// own event, carrying the caller's data and nothing internal.
TEST_F(PresentationTest, DependenciesAreReportedWithTheCallersOwnUserData) {
    auto& forPanel = Record<OpenUIPanelDependencyAssetEventArgs>(MsgEvent::UI::OpenUIDependencyAsset);
    auto& forEntity = Record<ShowEntityDependencyAssetEventArgs>(MsgEvent::Entity::ShowEntityDependencyAsset);
    const Base::UserData mine = Base::UserData::Box(1);
    ui->OpenUIPanel("Assets/Crated.template", "Default", mine);
    entities->ShowEntity<TracedEntity>(1, "Assets/Crated.template", "Props", 0, mine);
    Settle();
    const auto expectOnce = [&](const auto& heard) {
        ASSERT_EQ(heard.size(), 1U);
        EXPECT_EQ(std::tie(heard[0].DependencyAssetName, heard[0].LoadedCount, heard[0].TotalCount),
                  std::tuple("Assets/Box.template", 1, 1));
        EXPECT_EQ(heard[0].UserData, mine);
    };
    expectOnce(forPanel);
    expectOnce(forEntity);
}

// The sanitizers bring an operator new of their own.
#if !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)
TEST_F(BusyTest, ATickWithNothingToDoAllocatesNothing) {
    // Lets the work left over from the setup run out. The measured call is the framework's own
    // update, not Step(), so the engine's allocations do not count; the traced hooks build no
    // strings either while `isTicksNoted` is false.
    Step(2);
    EXPECT_EQ(Bench::CountAllocations([] { ZellFacade::Update(kFrame, kFrame); }), 0);
}
#endif

} // namespace
} // namespace Testing

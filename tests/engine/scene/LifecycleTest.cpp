/*
 * Follows objects through creation, frames, switching and destruction, along with work from other
 * threads and preferences that outlast a runtime. Probe components append each hook they receive
 * to one shared trace; TakeTrace returns it and empties it, so every comparison covers what
 * happened since the last. Functions set in a probe's "on" table run inside its hooks and let a
 * test throw or destroy things there. Destroy and scene loads by index wait for the end of the
 * step, whereas DestroyImmediate acts at once.
 */
#include "engine/scene/Dispatcher.h"
#include "engine/scene/Preferences.h"
#include "tests/engine/scene/Probe.h"

#include <thread>

namespace Testing {
namespace {

using namespace Engine;
using testing::ElementsAre;
using testing::HasSubstr;
using LifecycleTest = SceneTest;

TEST_F(LifecycleTest, ASceneStartsRestartsAndQuitsWithItsHooksInOrder) {
    WriteAsset("Assets/First.scene", R"({"objects": [
        {"name": "a", "components": {"Probe": {}}, "children": [{"name": "off", "active": false, "components": {"Probe": {}}}]},
        {"name": "b", "components": {"Probe": {"order": -1}}}]})");
    Scenes::LoadNow("First");
    Step();
    // Creation, enabling and starting follow the order in the scene, and only the frame hook obeys
    // "order". The inactive object is created but neither enabled nor started.
    EXPECT_EQ(Probe::TakeTrace(), "a.create off.create b.create a.enable b.enable a.start b.start b.frame a.frame ");

    const Base::Ref<SceneObject> oldB = Scenes::FindObject("b");
    Destroy(oldB);
    // Both requests wait, so b still gets this frame. The new scene is enabled in the same step
    // but starts in the next.
    Scenes::LoadByIndex(0);
    Step();
    EXPECT_EQ(Probe::TakeTrace(), "b.frame a.frame b.disable b.destroy a.disable a.destroy off.destroy "
                                  "a.create off.create b.create a.enable b.enable ");
    // The new scene has a b too, but a reference belongs to the object, not to its name.
    EXPECT_FALSE(oldB);

    Step();
    Probe::TakeTrace();
    Application::Quit(3);
    Step(2);
    // The quit hook reaches the inactive object as well, and the second step adds nothing.
    EXPECT_EQ(Probe::TakeTrace(),
              "b.frame a.frame a.quit off.quit b.quit a.disable a.destroy off.destroy b.disable b.destroy ");
    EXPECT_TRUE(runtime->HasQuit());
    EXPECT_EQ(runtime->ExitCode(), 3);
}

TEST_F(LifecycleTest, AHookThatThrowsEndsOnlyItsOwnCall) {
    AddProbe("a")->on["frame"] = [] { throw Base::Error("cracked"); };
    AddProbe("b");
    Step();
    EXPECT_THAT(Probe::TakeTrace(), testing::EndsWith("a.frame b.frame "));
    EXPECT_THAT(log.TakeErrors(), ElementsAre("cracked (Probe on 'a')"));
    // Left alive, it would throw again in any later frame.
    DestroyImmediate(Scenes::FindObject("a"));
}

TEST_F(LifecycleTest, DestructionHooksFindTheRestUsableAndMayAddToIt) {
    Probe* parent = AddProbe("parent");
    const Base::Ref<Probe> child = AddProbe("child", &parent->Owner());
    const Base::Ref<Probe> rescued = AddProbe("rescued", &parent->Owner());
    Base::Ref<Probe> late;
    parent->on["destroy"] = [&] {
        child->size = 2;
        // Leaving the dying parent is enough to survive, while what is added below its child goes
        // down with that child.
        rescued->Owner().SetParent(nullptr);
        late = AddProbe("late", &child->Owner());
        // Asks again for a destruction already under way; no hook may run twice because of it.
        DestroyImmediate(&parent->Owner());
    };
    Destroy(&parent->Owner());
    EXPECT_TRUE(child);
    Step();
    EXPECT_THAT(Probe::TakeTrace(), testing::EndsWith("child.disable child.destroy late.disable late.destroy "));
    EXPECT_FALSE(child);
    EXPECT_FALSE(late);
    EXPECT_TRUE(rescued);
}

TEST_F(LifecycleTest, AComponentMayDestroyItsOwnObjectAtOnce) {
    const Base::Ref<Probe> probe = AddProbe("a");
    probe->on["frame"] = [self = probe.Get()] {
        // The running function belongs to the probe it destroys. The object is out of reach of
        // searches at once, but its memory must last until the hook returns.
        DestroyImmediate(&self->Owner());
        self->size = 5;
        EXPECT_EQ(Scenes::FindComponent<Probe>(Search::IncludeInactive), nullptr);
    };
    Step(2);
    EXPECT_EQ(Probe::TakeTrace(), "a.create a.enable a.start a.frame a.disable a.destroy ");
    EXPECT_FALSE(probe);
}

TEST_F(LifecycleTest, SwitchingAParentSwitchesItsComponentsButStartsThemOnce) {
    SceneObject* parent = SceneObject::Create("parent");
    AddProbe("a", parent);
    Step();
    Probe::TakeTrace();
    parent->SetActive(false);
    Step();
    EXPECT_NE(parent->FindInChildren<Probe>(), nullptr) << "the search ignores its own root's switch";
    parent->SetActive(true);
    Step();
    EXPECT_EQ(Probe::TakeTrace(), "a.disable a.enable a.frame ");
}

TEST_F(LifecycleTest, WorkCrossesBetweenThreads) {
    const auto mainThread = std::this_thread::get_id();
    int posted = 0;
    for (int i = 0; i < 4; ++i) {
        Dispatcher::RunInBackground([&] {
            Log::Info("<color=#ff0000>working</color>");
            // Counts on the main thread alone, so the counter needs no lock; run elsewhere, it
            // would add 0 and the wait would fail. That wait also keeps the captured locals alive
            // until all four are done.
            Dispatcher::Post([&] { posted += std::this_thread::get_id() == mainThread ? 1 : 0; });
        });
    }
    EXPECT_TRUE(StepUntil([&] { return posted == 4; }));
    EXPECT_THAT(log.TakeLines(), testing::Each("working"));
}

TEST_F(LifecycleTest, PreferencesOutliveTheRunAndSurviveADamagedFile) {
    const auto restart = [this, settings = Application::Settings()] {
        // The old runtime must be gone before the next one is built; assigning directly would
        // build the new one first.
        runtime.reset();
        runtime = std::make_unique<Runtime>(settings);
    };
    Preferences::SetInt("read", 1);
    Preferences::SetString("name", "铜鼓");
    Preferences::Delete("read");
    restart();
    EXPECT_FALSE(Preferences::Has("read"));
    EXPECT_EQ(Preferences::GetString("name"), "铜鼓");
    // A value of another type counts as absent and gives the fallback.
    EXPECT_EQ(Preferences::GetInt("name", 7), 7);

    // Nothing has changed since the restart, so closing the runtime must leave this file as it is
    // for the next one to find.
    folder.Write("Persistent/preferences.json", "{");
    restart();
    EXPECT_FALSE(Preferences::Has("name"));
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("preferences.json")));
}

} // namespace
} // namespace Testing

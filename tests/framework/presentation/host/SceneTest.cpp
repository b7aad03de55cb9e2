/*
 * Checks the scene component: loading and unloading with their events, the choice of the active
 * scene, and recovery from failures. The tests run on the shared fixture under another suite name.
 * Calls are refused at once when a scene is in the wrong state, while the outcome of an accepted
 * call arrives as an event, so each test records events first and settles before reading them.
 */
#include "engine/audio/AudioListener.h"
#include "tests/framework/presentation/host/PresentationTest.h"

namespace Testing {
namespace {

using SceneTest = PresentationTest;
using testing::ElementsAre;
using testing::HasSubstr;

const std::string kYard = "Assets/Yard.scene";
const std::string kZoo = "Assets/Zoo.scene";

TEST_F(SceneTest, ScenesComeAndGoWithTheirEvents) {
    auto& loaded = Record<LoadSceneSuccessEventArgs>(MsgEvent::Scene::LoadSceneSuccess);
    auto& needed = Record<LoadSceneDependencyAssetEventArgs>(MsgEvent::Scene::LoadSceneDependencyAsset);
    auto& unloaded = Record<UnloadSceneSuccessEventArgs>(MsgEvent::Scene::UnloadSceneSuccess);
    auto& changes = Record<ActiveSceneChangedEventArgs>(MsgEvent::Scene::ActiveSceneChanged);
    // The framework's own listener. It has to yield to the one in Yard and come back when that
    // scene is gone.
    const auto* listener = sounds->Owner().Get<Engine::AudioListener>();

    scenes->LoadScene(kYard, 0, ui);
    EXPECT_REFUSED(scenes->LoadScene(kYard), "正被加载");
    Settle();
    EXPECT_THAT(loaded, ElementsAre(testing::FieldsAre(kYard, testing::_, Base::UserData(ui))));
    EXPECT_EQ(needed.at(0).DependencyAssetName, "Assets/Box.template");
    EXPECT_NE(scenes->MainCamera(), nullptr);
    EXPECT_FALSE(listener->IsEnabled());

    scenes->UnloadScene(kYard);
    // A scene counts as loaded until its unloading is over, although a second request to unload it
    // is already refused.
    EXPECT_TRUE(scenes->SceneIsLoaded(kYard));
    EXPECT_REFUSED(scenes->UnloadScene(kYard), "正被卸载");
    Settle();
    EXPECT_EQ(unloaded.size(), 1);
    EXPECT_TRUE(listener->IsEnabled());
    // One change to Yard and one back to the first scene, which takes over when no other is left.
    ASSERT_EQ(changes.size(), 2);
    EXPECT_EQ(changes[1].ActiveScene->Name(), "First");
    EXPECT_REFUSED(scenes->UnloadScene(kYard), "未被加载过");
}

// Both scenes start with the same order, so Yard wins by name even after Zoo has been loaded.
// "First" would sort before both, yet it does not compete with scenes loaded through the
// component. A new order takes effect at once, without a step.
TEST_F(SceneTest, TheHighestOrderIsActiveAndAmongEqualsTheFirstName) {
    for (const std::string& name : {kYard, kZoo}) {
        scenes->LoadScene(name);
        Settle();
    }
    EXPECT_EQ(Engine::Scenes::Active()->Name(), "Yard");
    scenes->SetSceneOrder(kZoo, 1);
    EXPECT_EQ(Engine::Scenes::Active()->Name(), "Zoo");
}

TEST_F(SceneTest, FailuresLeaveNoSceneLoadingOrUnloadingForEver) {
    auto& loadFailures = Record<LoadSceneFailureEventArgs>(MsgEvent::Scene::LoadSceneFailure);
    auto& unloadFailures = Record<UnloadSceneFailureEventArgs>(MsgEvent::Scene::UnloadSceneFailure);
    // A name outside "Assets/" is only logged, so the missing scene alone accounts for the single
    // failure event below.
    scenes->LoadScene("Yard");
    scenes->LoadScene("Assets/Missing.scene");
    scenes->LoadScene(kZoo);
    Settle();
    EXPECT_EQ(loadFailures.size(), 1);
    EXPECT_THAT(scenes->GetLoadingSceneAssetNames(), testing::IsEmpty());

    // Unloads the scene behind the component's back. The component still believes it is loaded, so
    // its own attempt must fail.
    Engine::Scenes::Unload("Zoo");
    Step(2);
    scenes->UnloadScene(kZoo);
    Settle();
    EXPECT_EQ(unloadFailures.size(), 1);
    EXPECT_THROW(scenes->UnloadScene(kZoo), Base::Error);
    EXPECT_FALSE(scenes->SceneIsUnloading(kZoo));

    // The shutdown tries it once more, and logs that too.
    RunTimeFacade::Shutdown(TypeShutdown::Quit);
    Step();
    // A superset, because the shutdown repeats an unload error and the order of the messages does
    // not matter.
    EXPECT_THAT(log.TakeErrors(), testing::IsSupersetOf({HasSubstr("场景资源名 'Yard'"),
                                                         HasSubstr("加载场景 'Assets/Missing.scene' 失败"),
                                                         HasSubstr("卸载 'Assets/Zoo.scene' 场景失败")}));
}

} // namespace
} // namespace Testing

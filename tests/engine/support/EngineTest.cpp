/*
 * Sets up a runtime over a temporary folder, drives it frame by frame, and shuts it down. The
 * constructor makes the folders, lets the caller adjust the settings, then builds the runtime and
 * mounts the folder as an asset store. Tests write assets there and step; TearDown quits the run,
 * and the destructor checks the log last.
 */
#include "tests/engine/support/EngineTest.h"

#include "base/Format.h"
#include "engine/scene/Assets.h"
#include "engine/scene/Template.h"
#include "engine/scene/Types.h"

#include <chrono>
#include <thread>

namespace Testing {

EngineTest::EngineTest(const std::function<void(Engine::ApplicationSettings&)>& adjust) {
    Engine::ApplicationSettings settings{
        .projectFolder = folder.Path(),
        .dataFolder = folder / "Assets",
        .streamingFolder = folder / "Streaming",
        .persistentFolder = folder / "Persistent",
        .cacheFolder = folder / "Cache",
        .galleryFolder = folder / "Gallery",
        .firstScenes = {"Assets/First.scene"},
    };
    for (const std::string& path : {settings.streamingFolder, settings.persistentFolder, settings.cacheFolder}) {
        std::filesystem::create_directories(path);
    }
    // The default folders exist by now, so a folder that `adjust` puts in their place is not
    // created here.
    if (adjust) {
        adjust(settings);
    }
    Engine::RegisterSceneTypes();
    runtime = std::make_unique<Engine::Runtime>(std::move(settings));
    Engine::Assets::Mount(std::make_shared<Engine::FolderStore>(folder.Path()));
}

EngineTest::~EngineTest() {
    // The runtime goes first, so that errors logged while it shuts down are also checked.
    runtime.reset();
    EXPECT_THAT(log.TakeErrors(), testing::IsEmpty());
}

void EngineTest::TearDown() {
    // A test may have reset the runtime itself.
    if (runtime) {
        Engine::Application::Quit();
        runtime->Step(0, Engine::Drawing::Skipped);
    }
}

void EngineTest::Step(int frames, Engine::Drawing drawing) {
    for (int i = 0; i < frames; ++i) {
        runtime->Step(kFrame, drawing);
    }
}

void EngineTest::StepSeconds(float seconds) {
    // 1/60 is not exact in a float, so cutting off the fraction instead of rounding could lose a
    // frame.
    Step(static_cast<int>(std::lround(seconds / kFrame)));
}

bool EngineTest::StepUntil(const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    // The condition is tested before the first step, so one that already holds costs no frame.
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

std::string EngineTest::WriteAsset(const std::string& name, std::string_view contents) const {
    folder.Write(name, contents);
    return name;
}

Engine::SceneObject* EngineTest::Spawn(std::string_view json, Engine::SceneObject* parent) {
    // Each spawn gets a new name, Spawned1, Spawned2 and so on, so it cannot be given an asset
    // loaded for an earlier one.
    const std::string name = WriteAsset(Base::Format("Assets/Spawned{0}.template", ++m_Spawned), json);
    return Engine::Instantiate(*Engine::Assets::Load<Engine::Template>(name), parent);
}

void EngineTest::MountContent() {
    Engine::Assets::Mount(std::make_shared<Engine::FolderStore>(SourceFolder() / "build/content"));
}

} // namespace Testing

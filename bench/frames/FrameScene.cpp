/*
 * Sets up the offscreen window, and on request the content store and a scene, for benchmarks that
 * draw frames.
 */
#include "bench/frames/FrameScene.h"

#include "engine/os/Window.h"
#include "engine/scene/Assets.h"
#include "engine/scene/Scenes.h"

namespace Bench {

void InstallFrameWindow(Engine::Runtime& runtime) {
    runtime.Install<Engine::Window>(Engine::WindowSettings{.mode = Engine::WindowMode::Offscreen, .size = {1280, 720}});
}

void LoadContentScene(Engine::Runtime& runtime, const std::string& scenePath) {
    InstallFrameWindow(runtime);
    // Mounted before the load, which looks for the scene there.
    Engine::Assets::Mount(std::make_shared<Engine::FolderStore>("build/content"));
    Engine::Scenes::LoadNow(scenePath);
}

} // namespace Bench

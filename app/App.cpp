#include "app/App.h"

#include "app/Types.h"
#include "app/shell/services/CustomDataComp.h"
#include "app/shell/services/GMUtility.h"
#include "base/File.h"
#include "base/Heap.h"
#include "engine/assets/AssetBundle.h"
#include "engine/scene/Assets.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Font.h"
#include "engine/web/WebView.h"
#include "framework/resource/host/ResourceComp.h"

#include <chrono>

namespace GM {
namespace {

/// These start the components and read the configuration, and have nothing to show. Left undrawn, they let the slow
/// first picture fall inside the home screen's opening delay.
constexpr int kSetUpFrames = 6;

/// What the app can show before it has any resource.
std::shared_ptr<Engine::AssetStore> OpenBuiltInAssets(const AppOptions& options) {
    // Test scenes are not packed, so that no visitor gets what they use.
    if (options.resources == ResourceSource::Editor || options.scene.starts_with("Test")) {
        return std::make_shared<Engine::FolderStore>(Engine::Application::Settings().projectFolder);
    }
    const std::string path = options.buildFolder + "/packed/BuiltIn.dat";
    if (!Base::File::Exists(path)) {
        throw Base::Error(path + " is missing: scripts/run makes the content");
    }
    return Engine::AssetBundle::OpenFile(path);
}

} // namespace

App::App(const AppOptions& options) : m_Runtime(options.PrepareSettings()) {
    RegisterAllTypes();

    Base::LimitHeaps();
    const std::string& firstScene = Engine::Application::Settings().firstScenes.front();
    Engine::Assets::Mount(OpenBuiltInAssets(options));
    if (Engine::Assets::Locate(firstScene) == nullptr) {
        throw Base::Error("there is no first scene named '" + options.scene + "'");
    }

    m_Runtime.Install<Engine::Window>(Engine::WindowSettings{options.windowMode, "Lanternvale", options.size});
    Engine::Use<Engine::Audio>().SetOutput(options.audioOutput);
    if (options.configText) {
        m_Runtime.Install<ConfigOverride>(*options.configText);
    }
    using ZellFramework::ResourceMode;
    ZellStage::Runtime::ResourceComp::OverrideResourceMode(
        options.resources == ResourceSource::Package ? ResourceMode::Package : ResourceMode::Updatable);

    // For texts that name no font, such as the toast's.
    Engine::UI::Font::SetDefault(Engine::Assets::Load<Engine::UI::Font>(GMUtility::Asset::GetFontAsset("Body.ttc")));
    Engine::Scenes::LoadNow(firstScene);
}

int App::Run() {
    using Clock = std::chrono::steady_clock;
    for (int i = 0; i < kSetUpFrames; ++i) {
        Step(0, Engine::Drawing::Skipped);
    }
    const Engine::Window& window = Engine::Use<Engine::Window>();
    for (Clock::time_point last = Clock::now(); !HasQuit();) {
        const Clock::time_point now = Clock::now();
        // In the background frames go on, so that the window hears its events, but time stands still.
        const bool isRunning = window.HasFocus() || Engine::Application::RunsInBackground();
        Step(isRunning ? std::chrono::duration<float>(now - last).count() : 0,
             window.IsMinimised() ? Engine::Drawing::Skipped : Engine::Drawing::On);
        last = now;
        if (const int rate = HasQuit() ? 0 : Engine::Application::TargetFrameRate(); rate > 0) {
            // A page that loads is answered as it asks, not only once a frame.
            Engine::WebView::WaitUntil(now + std::chrono::microseconds(1'000'000 / rate));
        }
    }
    return ExitCode();
}

} // namespace GM

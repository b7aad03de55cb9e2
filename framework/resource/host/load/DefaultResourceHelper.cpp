/*
 * Starts byte loads and scene unloads as routines, and unmounts bundles that are released.
 * UnloadScene and UnloadSceneRoutine both go through BeginUnload, so a scene is named the same way
 * on either path. A routine that runs to its end makes exactly one of its two callbacks.
 */
#include "framework/resource/host/load/DefaultResourceHelper.h"

#include "engine/scene/Scenes.h"
#include "framework/resource/host/load/ByteRead.h"
#include "framework/resource/host/load/MountedBundle.h"

#include <filesystem>

namespace ZellStage::Runtime {
namespace {

// The engine is given the bare file name: "Levels/Town.scene" becomes "Town".
std::shared_ptr<const Engine::SceneOperation> BeginUnload(const std::string& sceneAssetName) {
    return Engine::Scenes::Unload(std::filesystem::path(sceneAssetName).stem().string());
}

} // namespace

void DefaultResourceHelper::LoadBytes(const std::string& fileUri, const ZellFramework::LoadBytesCallbacks& callbacks,
                                      const Base::UserData& userData) {
    StartRoutine(LoadBytesRoutine(fileUri, callbacks, userData));
}

void DefaultResourceHelper::UnloadScene(const std::string& sceneAssetName,
                                        const ZellFramework::UnloadSceneCallbacks& callbacks,
                                        const Base::UserData& userData) {
    if (Owner().IsActive()) {
        StartRoutine(UnloadSceneRoutine(sceneAssetName, callbacks, userData));
    } else {
        BeginUnload(sceneAssetName);
    }
}

void DefaultResourceHelper::Release(const Base::UserData& objectToRelease) {
    // An object of another type is left as it is.
    if (const auto* bundle = objectToRelease.As<MountedBundle>()) {
        bundle->Unmount();
    }
}

Engine::Routine UnloadSceneRoutine(std::string sceneAssetName, ZellFramework::UnloadSceneCallbacks callbacks,
                                   Base::UserData userData) {
    const std::shared_ptr<const Engine::SceneOperation> operation = BeginUnload(sceneAssetName);
    // Waits a frame before the first check, so the callback comes later even when there is no
    // operation to wait for. A null operation then counts as failure, as does one with an error.
    do {
        co_await Engine::NextFrame();
    } while (operation && !operation->isDone);
    (operation && operation->error.empty() ? callbacks.onSuccess : callbacks.onFailure)(sceneAssetName, userData);
}

} // namespace ZellStage::Runtime

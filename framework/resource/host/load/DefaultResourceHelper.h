#pragma once

#include "framework/resource/host/BaseResourceHelpers.h"

namespace ZellStage::Runtime {

class DefaultResourceHelper final : public BaseResourceHelper {
public:
    void LoadBytes(const std::string& fileUri, const ZellFramework::LoadBytesCallbacks& callbacks,
                   const Base::UserData& userData) override;
    /// While this object is inactive the scene is unloaded without a callback.
    void UnloadScene(const std::string& sceneAssetName, const ZellFramework::UnloadSceneCallbacks& callbacks,
                     const Base::UserData& userData) override;
    void Release(const Base::UserData& objectToRelease) override;
};

/// Unloads the scene, and calls back in a later frame: with failure if it was not loaded.
Engine::Routine UnloadSceneRoutine(std::string sceneAssetName, ZellFramework::UnloadSceneCallbacks callbacks,
                                   Base::UserData userData);

} // namespace ZellStage::Runtime

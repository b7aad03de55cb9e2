#pragma once

#include "base/Signal.h"
#include "base/UserData.h"

#include <string>
#include <vector>

namespace ZellFramework {

class IResourceManager;

struct LoadSceneSuccessEventArgs {
    std::string SceneAssetName;
    float Duration = 0;
    Base::UserData UserData;
};

struct LoadSceneFailureEventArgs {
    std::string SceneAssetName;
    std::string ErrorMessage;
    Base::UserData UserData;
};

struct LoadSceneUpdateEventArgs {
    std::string SceneAssetName;
    float Progress = 0;
    Base::UserData UserData;
};

struct LoadSceneDependencyAssetEventArgs {
    std::string SceneAssetName;
    std::string DependencyAssetName;
    int LoadedCount = 0;
    int TotalCount = 0;
    Base::UserData UserData;
};

struct UnloadSceneSuccessEventArgs {
    std::string SceneAssetName;
    Base::UserData UserData;
};

struct UnloadSceneFailureEventArgs {
    std::string SceneAssetName;
    Base::UserData UserData;
};

/// Raised inside the call that causes them. A failure that nobody listens to is thrown.
struct SceneEvents {
    Base::Signal<const LoadSceneSuccessEventArgs&> LoadSceneSuccess;
    Base::Signal<const LoadSceneFailureEventArgs&> LoadSceneFailure;
    Base::Signal<const LoadSceneUpdateEventArgs&> LoadSceneUpdate;
    Base::Signal<const LoadSceneDependencyAssetEventArgs&> LoadSceneDependencyAsset;
    Base::Signal<const UnloadSceneSuccessEventArgs&> UnloadSceneSuccess;
    Base::Signal<const UnloadSceneFailureEventArgs&> UnloadSceneFailure;
};

/// Keeps the book of which scene assets are loaded, loading and unloading. A scene that is unloading is still loaded,
/// so a loop that unloads every loaded scene must skip those. An empty name throws. Main thread only.
class ISceneManager : public SceneEvents {
public:
    virtual ~ISceneManager() = default;

    virtual void SetResourceManager(IResourceManager* resourceManager) = 0;

    [[nodiscard]] virtual bool SceneIsLoaded(const std::string& sceneAssetName) const = 0;
    [[nodiscard]] virtual bool SceneIsLoading(const std::string& sceneAssetName) const = 0;
    [[nodiscard]] virtual bool SceneIsUnloading(const std::string& sceneAssetName) const = 0;
    [[nodiscard]] virtual std::vector<std::string> GetLoadedSceneAssetNames() const = 0;
    [[nodiscard]] virtual std::vector<std::string> GetLoadingSceneAssetNames() const = 0;
    [[nodiscard]] virtual std::vector<std::string> GetUnloadingSceneAssetNames() const = 0;
    /// Whether the resources hold such an asset.
    [[nodiscard]] virtual bool HasScene(const std::string& sceneAssetName) const = 0;

    /// Adds the scene to those that are loaded. Throws when it is loaded, loading or unloading.
    virtual void LoadScene(const std::string& sceneAssetName, int priority, const Base::UserData& userData) = 0;
    /// Throws unless it is loaded and not yet unloading.
    virtual void UnloadScene(const std::string& sceneAssetName, const Base::UserData& userData) = 0;
};

} // namespace ZellFramework

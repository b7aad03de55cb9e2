/*
 * Tracks scenes by asset name and leaves the loading and unloading itself to a resource manager,
 * whose callbacks advance the lists. Nothing is polled, so Update is empty.
 */
#pragma once

#include "framework/core/BaseManager.h"
#include "framework/presentation/scene/ISceneManager.h"
#include "framework/resource/manager/ResourceTypes.h"

namespace ZellFramework {

class SceneManager final : public BaseManager, public ISceneManager {
public:
    [[nodiscard]] int Priority() const override { return 6; }
    void Update(float, float) override {}
    void Shutdown() override;

    void SetResourceManager(IResourceManager* resourceManager) override;

    [[nodiscard]] bool SceneIsLoaded(const std::string& sceneAssetName) const override;
    [[nodiscard]] bool SceneIsLoading(const std::string& sceneAssetName) const override;
    [[nodiscard]] bool SceneIsUnloading(const std::string& sceneAssetName) const override;
    // This getter and the two below return copies, which later callbacks do not change.
    [[nodiscard]] std::vector<std::string> GetLoadedSceneAssetNames() const override { return m_Loaded; }
    [[nodiscard]] std::vector<std::string> GetLoadingSceneAssetNames() const override { return m_Loading; }
    [[nodiscard]] std::vector<std::string> GetUnloadingSceneAssetNames() const override { return m_Unloading; }
    [[nodiscard]] bool HasScene(const std::string& sceneAssetName) const override;

    void LoadScene(const std::string& sceneAssetName, int priority, const Base::UserData& userData) override;
    void UnloadScene(const std::string& sceneAssetName, const Base::UserData& userData) override;

private:
    // The precondition shared by LoadScene and UnloadScene: a resource manager is set and the
    // scene is neither loading nor unloading. Each caller then adds its own check of m_Loaded.
    void RequireAtRest(const std::string& sceneAssetName) const;

    // Each ignores a scene that it is not waiting for, as after a shutdown.
    void OnLoaded(const std::string& name, float duration, const Base::UserData& userData);
    void OnLoadFailed(const std::string& name, LoadResourceStatus status, const std::string& errorMessage,
                      const Base::UserData& userData);
    void OnLoadProgress(const std::string& name, float progress, const Base::UserData& userData);
    void OnDependencyLoaded(const std::string& name, const std::string& dependency, int loadedCount, int totalCount,
                            const Base::UserData& userData);
    void OnUnloaded(const std::string& name, const Base::UserData& userData);
    void OnUnloadFailed(const std::string& name, const Base::UserData& userData);

    // A name in m_Unloading is also in m_Loaded, and a name in m_Loading is in neither of the
    // others. For one scene, loading, loaded, unloading and gone read as (0,1,0), (1,0,0), (1,0,1)
    // and (0,0,0) in the order of these fields.
    std::vector<std::string> m_Loaded;
    std::vector<std::string> m_Loading;
    std::vector<std::string> m_Unloading;
    Base::Ref<IResourceManager> m_ResourceManager;
};

} // namespace ZellFramework

#pragma once

#include "framework/presentation/host/PresentationComp.h"
#include "framework/presentation/scene/ISceneManager.h"

#include <map>

namespace Engine {
class Camera;
}

namespace ZellStage::Runtime {

// Fired on the bus as MsgEvent::Scene, and so heard at the next event tick.
struct ActiveSceneChangedEventArgs {
    Base::Ref<Engine::Scene> LastActiveScene;
    Base::Ref<Engine::Scene> ActiveScene;
};
using ZellFramework::LoadSceneDependencyAssetEventArgs;
using ZellFramework::LoadSceneFailureEventArgs;
using ZellFramework::LoadSceneSuccessEventArgs;
using ZellFramework::LoadSceneUpdateEventArgs;
using ZellFramework::UnloadSceneFailureEventArgs;
using ZellFramework::UnloadSceneSuccessEventArgs;

/// The app's door to scenes. ISceneManager says what the operations do; here a name that is not "Assets/....scene" is
/// logged and dropped. The loaded scene with the highest order, and among equals the first by name, is made active.
class SceneComp final : public PresentationComp {
public:
    void DeclareFields(Base::Fields& fields) override;

    /// Without folder and extension; empty, after an error in the log, when nothing is left.
    [[nodiscard]] static std::string GetSceneName(std::string_view sceneAssetName);

    /// As it was after the last load or unload; null before that.
    [[nodiscard]] Engine::Camera* MainCamera() const { return m_MainCamera; }

    [[nodiscard]] bool SceneIsLoaded(const std::string& name) const { return m_SceneManager->SceneIsLoaded(name); }
    [[nodiscard]] bool SceneIsLoading(const std::string& name) const { return m_SceneManager->SceneIsLoading(name); }
    [[nodiscard]] bool SceneIsUnloading(const std::string& name) const {
        return m_SceneManager->SceneIsUnloading(name);
    }
    [[nodiscard]] std::vector<std::string> GetLoadedSceneAssetNames() const {
        return m_SceneManager->GetLoadedSceneAssetNames();
    }
    [[nodiscard]] std::vector<std::string> GetLoadingSceneAssetNames() const {
        return m_SceneManager->GetLoadingSceneAssetNames();
    }
    [[nodiscard]] std::vector<std::string> GetUnloadingSceneAssetNames() const {
        return m_SceneManager->GetUnloadingSceneAssetNames();
    }
    [[nodiscard]] bool HasScene(const std::string& sceneAssetName) const;

    void LoadScene(const std::string& sceneAssetName, int priority = DefaultPriority,
                   const Base::UserData& userData = {});
    void UnloadScene(const std::string& sceneAssetName, const Base::UserData& userData = {});
    /// For a scene that is loaded or loading. Orders start at 0.
    void SetSceneOrder(const std::string& sceneAssetName, int order);

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    void OnLoadSuccess(const LoadSceneSuccessEventArgs& e);
    void OnLoadFailure(const LoadSceneFailureEventArgs& e);
    void OnUnloadSuccess(const UnloadSceneSuccessEventArgs& e);
    void OnUnloadFailure(const UnloadSceneFailureEventArgs& e);
    void RefreshSceneOrder();
    void SetActiveScene(Engine::Scene* scene);

    bool m_EnableLoadSceneUpdateEvent = true;
    bool m_EnableLoadSceneDependencyAssetEvent = true;

    Base::Ref<ZellFramework::ISceneManager> m_SceneManager;
    std::map<std::string, int> m_SceneOrder;
    Base::Ref<Engine::Camera> m_MainCamera;
    Base::Ref<Engine::Scene> m_ZellFrameworkScene;
    /// Kept here because the engine moves on by itself, and silently, when the active scene is unloaded.
    Base::Ref<Engine::Scene> m_ActiveScene;
};

} // namespace ZellStage::Runtime

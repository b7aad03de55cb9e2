/*
 * Forwards scene calls to the scene manager once the asset name has been checked, and decides
 * which scene is active. m_SceneOrder holds an order for each scene and is kept up by the
 * manager's load and unload events. After each success RefreshSceneOrder picks the winner and
 * SetActiveScene makes it active, telling the bus if it changed.
 */
#include "framework/presentation/host/scene/SceneComp.h"

#include "engine/render/Camera.h"
#include "engine/scene/Log.h"
#include "engine/scene/Scenes.h"
#include "framework/core/Require.h"
#include "framework/core/ZellFacade.h"
#include "framework/host/ZellDebug.h"

namespace ZellStage::Runtime {

using namespace ZellFramework;

namespace {

constexpr std::string_view kSceneExtension = ".scene";

/// Logs one of the two texts when it is not.
bool IsSceneAssetName(std::string_view name, std::string_view textIfEmpty,
                      std::string_view textIfInvalid = "场景资源名 '{0}' 没有以“Assets/”开头，或者以“{1}”结尾") {
    // "Assets/Scenes/Drum.scene" passes; "Scenes/Drum.scene" and "Assets/Drum" do not. An empty
    // name fails as well and gets its own text.
    const bool isValid = name.starts_with("Assets/") && name.ends_with(kSceneExtension);
    if (!isValid) {
        Engine::Log::Error(Base::Format(name.empty() ? textIfEmpty : textIfInvalid, name, kSceneExtension));
    }
    return isValid;
}

} // namespace

void SceneComp::DeclareFields(Base::Fields& fields) {
    fields("enableLoadSceneUpdateEvent", m_EnableLoadSceneUpdateEvent);
    fields("enableLoadSceneDependencyAssetEvent", m_EnableLoadSceneDependencyAssetEvent);
}

void SceneComp::OnCreate() {
    BaseComp::OnCreate();
    m_SceneManager = ZellFacade::GetManager<ISceneManager>();
    Require(m_SceneManager, "无法获取场景管理器");
    SceneEvents& events = *m_SceneManager;
    events.LoadSceneSuccess.Add(this, &SceneComp::OnLoadSuccess);
    events.LoadSceneFailure.Add(this, &SceneComp::OnLoadFailure);
    events.UnloadSceneSuccess.Add(this, &SceneComp::OnUnloadSuccess);
    events.UnloadSceneFailure.Add(this, &SceneComp::OnUnloadFailure);
    if (m_EnableLoadSceneUpdateEvent) {
        Refire(events.LoadSceneUpdate, MsgEvent::Scene::LoadSceneUpdate);
    }
    if (m_EnableLoadSceneDependencyAssetEvent) {
        Refire(events.LoadSceneDependencyAsset, MsgEvent::Scene::LoadSceneDependencyAsset);
    }
    // Starting from the framework's own scene gives the first ActiveSceneChanged a valid last
    // scene.
    m_ActiveScene = m_ZellFrameworkScene = Owner().GetScene();
    Require(m_ZellFrameworkScene, "ZellFramework所在场景无效");
}

void SceneComp::OnStart() {
    if (IResourceManager* resources = ResourceManagerInUse("Basecomp 无法获取", "Eventcomp 无法获取")) {
        m_SceneManager->SetResourceManager(resources);
        BaseComp::OnStart();
    }
}

std::string SceneComp::GetSceneName(std::string_view sceneAssetName) {
    // For "Assets/Scenes/Drum.scene" the last slash is at 13, so the file is "Drum.scene". Without
    // a slash rfind gives npos, and npos + 1 wraps to 0, which keeps the whole name.
    const std::string_view file = sceneAssetName.substr(sceneAssetName.rfind('/') + 1);
    if (sceneAssetName.empty()) {
        ZellDebug::LogError("要获取场景名的资源名称为空");
    } else if (file.empty()) {
        Engine::Log::Error(Base::Format("场景资源名称 '{0}' 无效", sceneAssetName));
    }
    const std::size_t extension = file.rfind(kSceneExtension);
    // In "Drum.scene" the extension is at 4, leaving "Drum". Without an extension the position is
    // npos, so substr takes everything; a file that is just ".scene" is kept as it is.
    return std::string(extension > 0 ? file.substr(0, extension) : file);
}

bool SceneComp::HasScene(const std::string& sceneAssetName) const {
    return IsSceneAssetName(sceneAssetName, "要检查的场景资源的名称为空") && m_SceneManager->HasScene(sceneAssetName);
}

void SceneComp::LoadScene(const std::string& sceneAssetName, int priority, const Base::UserData& userData) {
    if (IsSceneAssetName(sceneAssetName, "要加载的场景的资源名称为空")) {
        m_SceneManager->LoadScene(sceneAssetName, priority, userData);
    }
}

void SceneComp::UnloadScene(const std::string& sceneAssetName, const Base::UserData& userData) {
    if (IsSceneAssetName(sceneAssetName, "要卸载的场景的资源名称为空")) {
        m_SceneManager->UnloadScene(sceneAssetName, userData);
        // Dropped at once, so that a refresh while the scene is unloading cannot choose it.
        m_SceneOrder.erase(sceneAssetName);
    }
}

void SceneComp::SetSceneOrder(const std::string& sceneAssetName, int order) {
    if (!IsSceneAssetName(sceneAssetName, "Scene asset name is invalid.", "Scene asset name '{0}' is invalid.")) {
        return;
    }
    if (SceneIsLoading(sceneAssetName)) {
        // Only noted, because a loading scene cannot be made active yet; OnLoadSuccess refreshes
        // when it is ready.
        m_SceneOrder[sceneAssetName] = order;
    } else if (SceneIsLoaded(sceneAssetName)) {
        m_SceneOrder[sceneAssetName] = order;
        RefreshSceneOrder();
    } else {
        ZellDebug::LogError("Scene '{0}' is not loaded or loading.", sceneAssetName);
    }
}

void SceneComp::OnLoadSuccess(const LoadSceneSuccessEventArgs& e) {
    // try_emplace keeps an order that was set during loading: 5 stays 5, and only a scene without
    // one gets 0.
    m_SceneOrder.try_emplace(e.SceneAssetName, 0);
    // Fired before the refresh, so that the load is announced ahead of any ActiveSceneChanged it
    // causes.
    Fire(MsgEvent::Scene::LoadSceneSuccess, e);
    RefreshSceneOrder();
}

void SceneComp::OnLoadFailure(const LoadSceneFailureEventArgs& e) {
    // Forgets an order that was set while the scene was loading, so a later attempt starts at 0
    // again.
    m_SceneOrder.erase(e.SceneAssetName);
    Engine::Log::Error(Base::Format("加载场景 '{0}' 失败, 错误信息： '{1}'.", e.SceneAssetName, e.ErrorMessage));
    Fire(MsgEvent::Scene::LoadSceneFailure, e);
}

void SceneComp::OnUnloadSuccess(const UnloadSceneSuccessEventArgs& e) {
    Fire(MsgEvent::Scene::UnloadSceneSuccess, e);
    // Also covers an unload that did not come through UnloadScene; erasing a missing name does
    // nothing.
    m_SceneOrder.erase(e.SceneAssetName);
    RefreshSceneOrder();
}

void SceneComp::OnUnloadFailure(const UnloadSceneFailureEventArgs& e) {
    Engine::Log::Error(Base::Format("卸载 '{0}' 场景失败", e.SceneAssetName));
    Fire(MsgEvent::Scene::UnloadSceneFailure, e);
}

void SceneComp::RefreshSceneOrder() {
    const std::pair<const std::string, int>* best = nullptr;
    for (const auto& entry : m_SceneOrder) {
        // The map runs by name and > is strict, so the first of equals stays. With Lobby 2, Menu 0
        // and Song 2, Lobby wins.
        if (!SceneIsLoading(entry.first) && (best == nullptr || entry.second > best->second)) {
            best = &entry;
        }
    }
    if (best == nullptr) {
        // With no loaded scene left in the map, the framework's own scene takes over.
        SetActiveScene(m_ZellFrameworkScene);
    } else if (Engine::Scene* scene = Engine::Scenes::Find(GetSceneName(best->first))) {
        SetActiveScene(scene);
    } else {
        ZellDebug::LogError("Active scene '{0}' is invalid.", best->first);
    }
}

void SceneComp::SetActiveScene(Engine::Scene* scene) {
    // Set even when m_ActiveScene is already this scene, since the engine may have switched by
    // itself; only the event depends on a change.
    Engine::Scenes::SetActive(scene);
    if (m_ActiveScene != scene) {
        Fire(MsgEvent::Scene::ActiveSceneChanged,
             ActiveSceneChangedEventArgs{std::exchange(m_ActiveScene, scene), scene});
    }
    // Read again each time, because a load or unload can change the main camera while the active
    // scene stays the same.
    m_MainCamera = Engine::Camera::Main();
}

} // namespace ZellStage::Runtime

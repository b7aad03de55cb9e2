/*
 * Moves scene names between the loading, loaded and unloading lists as the resource manager calls
 * back, and raises the matching events. A load is listed in m_Loading until success moves it to
 * m_Loaded or failure drops it. An unload adds the name to m_Unloading while it stays in m_Loaded,
 * and success removes it from both. A resource manager has to be set before scenes are loaded or
 * unloaded.
 */
#include "framework/presentation/scene/SceneManager.h"

#include "framework/core/ZellLog.h"
#include "framework/presentation/common/ReportFailure.h"
#include "framework/resource/manager/IResourceManager.h"

#include <algorithm>

namespace ZellFramework {
namespace {

bool Holds(const std::vector<std::string>& names, const std::string& name) {
    return std::ranges::find(names, name) != names.end();
}

/// Lists the name for as long as the job lasts, which is no time at all if `start` throws.
template <class Start>
void Begin(std::vector<std::string>& underWay, const std::string& name, Start start) {
    // Listed before start runs, because a callback that arrives inside start is ignored when its
    // name is not in the list.
    underWay.push_back(name);
    try {
        start();
    } catch (...) {
        // Finds nothing to erase when a callback has already taken the name off, as when a failure
        // is reported inside start and thrown from there.
        std::erase(underWay, name);
        throw;
    }
}

} // namespace

void SceneManager::Shutdown() {
    // The getter returns a copy, so the loop is not disturbed when an unload finishes at once and
    // OnUnloaded erases from m_Loaded.
    for (const std::string& name : GetLoadedSceneAssetNames()) {
        if (!SceneIsUnloading(name)) {
            ZellLog::Guarded([&] { UnloadScene(name, nullptr); });
        }
    }
    // Cleared only after the loop, since UnloadScene refuses a scene that is not in m_Loaded.
    m_Loaded.clear();
    m_Loading.clear();
    m_Unloading.clear();
}

void SceneManager::SetResourceManager(IResourceManager* resourceManager) {
    Require(resourceManager, "要设置的资源管理器为null");
    m_ResourceManager = resourceManager;
}

bool SceneManager::SceneIsLoaded(const std::string& sceneAssetName) const {
    Require(!sceneAssetName.empty(), "要获取是否已经加载的场景名称为空");
    return Holds(m_Loaded, sceneAssetName);
}

bool SceneManager::SceneIsLoading(const std::string& sceneAssetName) const {
    Require(!sceneAssetName.empty(), "要获取是否正在加载的场景名称为空");
    return Holds(m_Loading, sceneAssetName);
}

bool SceneManager::SceneIsUnloading(const std::string& sceneAssetName) const {
    Require(!sceneAssetName.empty(), "要获取是否正在卸载的场景名称为空");
    return Holds(m_Unloading, sceneAssetName);
}

bool SceneManager::HasScene(const std::string& sceneAssetName) const {
    // Every result other than NotExist counts as present.
    return m_ResourceManager->HasAsset(sceneAssetName) != HasAssetResult::NotExist;
}

void SceneManager::RequireAtRest(const std::string& sceneAssetName) const {
    Require(m_ResourceManager, "你必须调用SetResourceManager方法设置资源管理器");
    Require(!SceneIsUnloading(sceneAssetName), "场景资源 '{0}' 正被卸载", sceneAssetName);
    Require(!SceneIsLoading(sceneAssetName), "场景资源 '{0}' 正被加载", sceneAssetName);
}

void SceneManager::LoadScene(const std::string& sceneAssetName, int priority, const Base::UserData& userData) {
    Require(!sceneAssetName.empty(), "要加载的场景资源名称为空");
    // Comes before the check of m_Loaded, because a scene that is unloading is still in that list
    // and would otherwise be reported as already loaded.
    RequireAtRest(sceneAssetName);
    Require(!SceneIsLoaded(sceneAssetName), "场景资源 '{0}' 已经加载", sceneAssetName);
    const LoadSceneCallbacks callbacks({this, &SceneManager::OnLoaded}, {this, &SceneManager::OnLoadFailed},
                                       {this, &SceneManager::OnLoadProgress},
                                       {this, &SceneManager::OnDependencyLoaded});
    Begin(m_Loading, sceneAssetName,
          [&] { m_ResourceManager->LoadScene(sceneAssetName, priority, callbacks, userData); });
}

void SceneManager::UnloadScene(const std::string& sceneAssetName, const Base::UserData& userData) {
    Require(!sceneAssetName.empty(), "要卸载的场景资源名称为空");
    RequireAtRest(sceneAssetName);
    Require(SceneIsLoaded(sceneAssetName), "场景资源 '{0}' 未被加载过", sceneAssetName);
    const UnloadSceneCallbacks callbacks({this, &SceneManager::OnUnloaded}, {this, &SceneManager::OnUnloadFailed});
    Begin(m_Unloading, sceneAssetName, [&] { m_ResourceManager->UnloadScene(sceneAssetName, callbacks, userData); });
}

void SceneManager::OnLoaded(const std::string& name, float duration, const Base::UserData& userData) {
    // The erase is both the test and the removal: it returns 0 for a name that is not pending, and
    // nothing more happens.
    if (std::erase(m_Loading, name) > 0) {
        // Added before the event, so a listener already sees the scene as loaded and may unload
        // it.
        m_Loaded.push_back(name);
        LoadSceneSuccess.Raise({name, duration, userData});
    }
}

void SceneManager::OnLoadFailed(const std::string& name, LoadResourceStatus status, const std::string& errorMessage,
                                const Base::UserData& userData) {
    // The name is off the list before the failure is reported, so the books are right even if the
    // report throws, and a listener may try the load again.
    if (std::erase(m_Loading, name) > 0) {
        ReportFailure(LoadSceneFailure,
                      {name,
                       Base::Format("加载场景 '{0}' 失败, 状态 '{1}', 错误信息：'{2}'.", name, status, errorMessage),
                       userData});
    }
}

void SceneManager::OnLoadProgress(const std::string& name, float progress, const Base::UserData& userData) {
    // Progress only looks the name up and leaves it listed, as the load is still running.
    if (SceneIsLoading(name)) {
        LoadSceneUpdate.Raise({name, progress, userData});
    }
}

void SceneManager::OnDependencyLoaded(const std::string& name, const std::string& dependency, int loadedCount,
                                      int totalCount, const Base::UserData& userData) {
    if (SceneIsLoading(name)) {
        LoadSceneDependencyAsset.Raise({name, dependency, loadedCount, totalCount, userData});
    }
}

void SceneManager::OnUnloaded(const std::string& name, const Base::UserData& userData) {
    if (std::erase(m_Unloading, name) > 0) {
        // With both entries gone before the event, a listener can load the same scene again at
        // once.
        std::erase(m_Loaded, name);
        UnloadSceneSuccess.Raise({name, userData});
    }
}

void SceneManager::OnUnloadFailed(const std::string& name, const Base::UserData& userData) {
    // Only the unloading entry goes; the name stays in m_Loaded, so the scene still counts as
    // loaded and can be unloaded again.
    if (std::erase(m_Unloading, name) > 0) {
        // The message is passed separately, as UnloadSceneFailureEventArgs has no field for it.
        ReportFailure(UnloadSceneFailure, {name, userData}, Base::Format("卸载 '{0}' 场景失败", name));
    }
}

} // namespace ZellFramework

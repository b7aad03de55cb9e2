/*
 * Checks a request for an asset or a scene against the catalogue, and queues it as a tree of tasks
 * if it can be met. Admit walks the dependencies before a task exists; Submit then flattens the
 * tree, asks for missing resources and fills the task pool, which Update drives. The agents work
 * on the loader's own LoadState, so pools, names in progress and scenes are shared among them. The
 * object pool manager and the context's helper must be set before agents are added.
 */
#include "framework/resource/load/ResourceLoader.h"

#include "framework/core/objectpool/IObjectPoolManager.h"

namespace ZellFramework {
namespace {

// Far beyond any real content. A list whose dependencies form a cycle runs into the first, and one that doubles them at
// every level into the second.
constexpr int kDeepestDependency = 64;
constexpr int kMostTasksInRequest = 100'000;

} // namespace

void RefuseLoad(const LoadFailureCallback& onFailure, const std::string& assetName, LoadResourceStatus status,
                const std::string& message, const Base::UserData& userData) {
    Require(onFailure, message);
    onFailure(assetName, status, message, userData);
}

ResourceLoader::ResourceLoader(ResourceContext& context, std::function<void(const ResourceName&)> download)
    : m_Context(context), m_Download(std::move(download)) {}

void ResourceLoader::SetObjectPoolManager(IObjectPoolManager& manager) {
    // Multi-spawn pools can hand out one object several times at once, which is needed where
    // several requests share an asset or a resource.
    m_State.pools.assets = manager.CreateMultiSpawnObjectPool<AssetObject>({.name = "Asset Pool"});
    m_State.pools.resources = manager.CreateMultiSpawnObjectPool<ResourceObject>({.name = "Resource Pool"});
}

void ResourceLoader::AddLoadResourceAgentHelper(ILoadResourceAgentHelper* helper) {
    Require(m_State.pools.assets, "未设置引用池管理器");
    // Read from the context at this moment. Assets and resources copy the pools together with this
    // helper when they are created, and use it to release their targets.
    m_State.pools.helper = m_Context.helper;
    m_TaskPool.AddAgent(std::make_shared<LoadResourceAgent>(helper, m_Context, m_State));
}

HasAssetResult ResourceLoader::HasAsset(const std::string& assetName) const {
    // In UpdatableWhilePlaying mode this also finds resources that are not ready, so the answer
    // can name a place on the device before the download has happened.
    const ResourceInfo* resource = FindLoadable(assetName);
    if (resource == nullptr) {
        return m_Context.catalogue.FindAsset(assetName) != nullptr ? HasAssetResult::NotReady
                                                                   : HasAssetResult::NotExist;
    }
    if (resource->IsLoadFromBinary()) {
        return resource->UseFileSystem() ? HasAssetResult::BinaryOnFileSystem : HasAssetResult::BinaryOnDisk;
    }
    return resource->UseFileSystem() ? HasAssetResult::AssetOnFileSystem : HasAssetResult::AssetOnDisk;
}

void ResourceLoader::LoadAsset(const std::string& assetName, Base::Type assetType, int priority,
                               const LoadAssetCallbacks& callbacks, const Base::UserData& userData) {
    constexpr Refusals kRefusals{"单机或者预下载模式的资源 '{0}' 未准备好或者不存在",
                                 "无法加载资源 '{0}' ，因为该资源是二进制形式加载",
                                 "无法加载资源 '{0}' 的依赖资源 '{1}'"};
    // When this is false, the failure callback has already been called. SubjectOf looks the asset
    // up without a null check, so it may run only after Admit has agreed.
    if (Admit(assetName, kRefusals, callbacks.onFailure, userData)) {
        Submit(LoadAssetTask::Create(SubjectOf(assetName, assetType, priority, userData), callbacks));
    }
}

void ResourceLoader::LoadScene(const std::string& sceneAssetName, int priority, const LoadSceneCallbacks& callbacks,
                               const Base::UserData& userData) {
    constexpr Refusals kRefusals{"Can not load scene '{0}'.", "Can not load scene asset '{0}' which is a binary asset.",
                                 "Can not load dependency asset '{1}' when load scene '{0}'."};
    if (Admit(sceneAssetName, kRefusals, callbacks.onFailure, userData)) {
        Submit(LoadSceneTask::Create(SubjectOf(sceneAssetName, {}, priority, userData), callbacks));
    }
}

void ResourceLoader::UnloadAsset(const Base::UserData& asset) {
    if (m_State.pools.assets) {
        m_State.pools.assets->Unspawn(asset);
    }
}

void ResourceLoader::UnloadScene(const std::string& sceneAssetName, const UnloadSceneCallbacks& callbacks,
                                 const Base::UserData& userData) {
    Require(m_Context.helper, "You must set resource helper first.");
    // A scene that was loaded twice has two entries, and each call removes one of them.
    const auto scene = m_State.scenes.find(sceneAssetName);
    Require(scene != m_State.scenes.end(), "Can not find asset of scene '{0}'.", sceneAssetName);
    // The target is copied out because the object may be gone after the pool calls below.
    const Base::UserData asset = m_State.scenes.extract(scene).mapped()->Target();
    // The hand-out goes back before the pool is asked to release the object, so a scene's asset is
    // not kept for reuse like other assets.
    AssetPool().Unspawn(asset);
    AssetPool().ReleaseObject(asset);
    m_Context.helper->UnloadScene(sceneAssetName, callbacks, userData);
}

void ResourceLoader::Update(float elapseSeconds, float realElapseSeconds) {
    m_TaskPool.Update(elapseSeconds, realElapseSeconds);
}

void ResourceLoader::Shutdown() {
    // Comes first because the agents work with the sets and scenes that are cleared below. The
    // object pools are left alone, since they are shut down later than the resource manager.
    m_TaskPool.Shutdown();
    m_State.loadingAssetNames.clear();
    m_State.loadingResourceNames.clear();
    m_State.scenes.clear();
}

const ResourceInfo* ResourceLoader::FindLoadable(const std::string& assetName) const {
    const ResourceInfo* resource = m_Context.catalogue.FindResourceOf(assetName);
    // A resource returned here may still be missing from the device in UpdatableWhilePlaying mode;
    // Submit is what asks for its download.
    return resource != nullptr && (resource->ready || m_Context.mode == ResourceMode::UpdatableWhilePlaying) ? resource
                                                                                                             : nullptr;
}

bool ResourceLoader::Admit(const std::string& assetName, const Refusals& refusals, const LoadFailureCallback& onFailure,
                           const Base::UserData& userData) const {
    // Returns false so that a refusal can be reported and returned in one statement.
    const auto refuse = [&](LoadResourceStatus status, const char* text, const std::string& dependency = {}) {
        RefuseLoad(onFailure, assetName, status, Base::Format(text, assetName, dependency), userData);
        return false;
    };
    const AssetInfo* asset = m_Context.catalogue.FindAsset(assetName);
    const ResourceInfo* resource = FindLoadable(assetName);
    if (resource == nullptr) {
        return refuse(asset != nullptr ? LoadResourceStatus::NotReady : LoadResourceStatus::NotExist,
                      refusals.unavailable);
    }
    if (resource->IsLoadFromBinary()) {
        return refuse(LoadResourceStatus::TypeError, refusals.binary);
    }
    // One count runs through all the dependencies, so the limit applies to the request as a whole.
    // The main task is not included.
    int taskCount = 0;
    for (const std::string& dependency : asset->dependencyAssetNames) {
        if (!CanLoadDependency(dependency, 1, taskCount)) {
            return refuse(LoadResourceStatus::DependencyError, refusals.dependency, dependency);
        }
    }
    return true;
}

bool ResourceLoader::CanLoadDependency(const std::string& assetName, int depth, int& taskCount) const {
    const ResourceInfo* resource = FindLoadable(assetName);
    // Depth starts at 1, so level 64 passes and level 65 is refused. With A needing B and B
    // needing A, the walk goes round until it gets there, and the request fails before any task is
    // made.
    if (resource == nullptr || resource->IsLoadFromBinary() || depth > kDeepestDependency) {
        return false;
    }
    // Counts visits, not distinct assets, because a dependency shared by two parents gets two
    // tasks. If every asset needs two more, 15 levels make 65,534 tasks and pass, while 16 would
    // make 131,070 and are refused on reaching 100,001.
    ++taskCount;
    return taskCount <= kMostTasksInRequest &&
           std::ranges::all_of(m_Context.catalogue.FindAsset(assetName)->dependencyAssetNames,
                               [&](const std::string& next) { return CanLoadDependency(next, depth + 1, taskCount); });
}

LoadResourceTaskBase::Subject ResourceLoader::SubjectOf(const std::string& assetName, Base::Type assetType,
                                                        int priority, const Base::UserData& userData) const {
    // Must equal the number of dependency tasks that AppendWithDependencies makes, or
    // HasAllDependencies never becomes true. Both read the same list, so a name that stands in it
    // twice counts twice in both.
    const auto dependencyCount =
        static_cast<int>(m_Context.catalogue.FindAsset(assetName)->dependencyAssetNames.size());
    return {assetName, assetType, FindLoadable(assetName), dependencyCount, priority, userData};
}

void ResourceLoader::Submit(Pooled<LoadResourceTaskBase> mainTask) {
    std::vector<Pooled<LoadResourceTaskBase>> tasks;
    AppendWithDependencies(std::move(mainTask), tasks);
    // Asking for a download may throw, and then no part of the request must be left in the queue.
    for (const Pooled<LoadResourceTaskBase>& task : tasks) {
        // A missing resource is asked for once per task that needs it, so the same name can be
        // passed repeatedly. The tasks noted its count of abandoned downloads when they were
        // created, so giving up from here on makes WaitsInVain true.
        if (!task->Resource().ready) {
            m_Download(task->Resource().name);
        }
    }
    for (Pooled<LoadResourceTaskBase>& task : tasks) {
        m_TaskPool.AddTask(std::move(task));
    }
}

void ResourceLoader::AppendWithDependencies(Pooled<LoadResourceTaskBase> task,
                                            std::vector<Pooled<LoadResourceTaskBase>>& tasks) const {
    // Adds the dependencies before the task itself: if A needs B and C, and B needs D, the order
    // is D, B, C, A. The recursion ends because Admit has refused cycles. The task is moved only
    // after the loop, which still reads it and links its dependencies to it.
    for (const std::string& dependency : m_Context.catalogue.FindAsset(task->AssetName())->dependencyAssetNames) {
        AppendWithDependencies(
            LoadDependencyAssetTask::Create(SubjectOf(dependency, {}, task->Priority(), task->UserData()), *task),
            tasks);
    }
    tasks.push_back(std::move(task));
}

} // namespace ZellFramework

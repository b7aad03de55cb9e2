/*
 * Carries the outcome of a load to whoever asked for it. A main task turns it into the caller's
 * callbacks, while a dependency task hands its asset, or its failure, to the task above it. A
 * failure therefore climbs the tree until the root's failure callback reports it. An asset arrives
 * with one hand-out from the pool, which the receiver keeps or gives back.
 */
#include "framework/resource/load/LoadTasks.h"

#include "base/Format.h"

namespace ZellFramework {

void LoadResourceTaskBase::Initialize(Subject subject) {
    static int serial = 0;
    // Serial numbers start at 1 and are shared by all kinds of load task. The subject is still
    // read here and on the next line, so it may be moved away only after both.
    BaseTask::Initialize(++serial, {}, subject.priority, subject.userData);
    m_AbandonedDownloads = subject.resource->abandonedDownloads;
    m_Subject = std::move(subject);
}

void LoadResourceTaskBase::Fail(LoadResourceStatus status, const std::string& message, const LoadPools& pools) {
    // Must be read before the flag is set, which makes it false. A second failure then finds the
    // task unwanted and reports nothing.
    const bool wasWanted = IsWanted();
    m_HasFailed = true;
    for (AssetObject* dependency : std::exchange(m_DependencyAssets, {})) {
        pools.Unspawn(dependency);
    }
    if (wasWanted) {
        ReportFailure(status, message, pools);
    }
}

void LoadResourceTaskBase::AddDependencyAsset(AssetObject& asset) {
    m_DependencyAssets.emplace_back(&asset);
    // Copied because the callback may release this task. The count includes the new asset, so
    // three dependencies are reported as 1, 2 and 3 of 3.
    const Subject subject = m_Subject;
    DependencyCallback()(subject.assetName, std::string(asset.Name()), static_cast<int>(m_DependencyAssets.size()),
                         subject.dependencyCount, subject.userData);
}

void LoadResourceTaskBase::Clear() {
    BaseTask::Clear();
    m_Subject = {};
    m_DependencyAssets.clear();
    m_HasFailed = false;
}

template <class Callbacks>
Pooled<LoadResourceTaskBase> LoadMainTask<Callbacks>::Create(Subject subject, const Callbacks& callbacks) {
    Pooled<LoadMainTask> task = ReferencePool::Acquire<LoadMainTask>();
    task->Initialize(std::move(subject));
    task->m_Callbacks = callbacks;
    return task;
}

template <class Callbacks>
void LoadMainTask<Callbacks>::Succeed(AssetObject& asset, float duration, const LoadPools& pools) {
    // A scene's callback gets no asset: the hand-out stays in the loader's list of scenes until
    // the scene is unloaded.
    if constexpr (std::is_same_v<Callbacks, LoadSceneCallbacks>) {
        m_Callbacks.onSuccess(std::string(AssetName()), duration, Base::UserData(UserData()));
    } else if (m_Callbacks.onSuccess) {
        m_Callbacks.onSuccess(std::string(AssetName()), Base::UserData(asset.Target()), duration,
                              Base::UserData(UserData()));
    } else {
        pools.Unspawn(&asset); // Whoever asked is gone, and will never unload it.
    }
}

template <class Callbacks>
void LoadMainTask<Callbacks>::ReportProgress(LoadResourceProgress type, float progress) {
    if (type == (IsScene() ? LoadResourceProgress::LoadScene : LoadResourceProgress::LoadAsset)) {
        m_Callbacks.onUpdate(std::string(AssetName()), progress, Base::UserData(UserData()));
    }
}

template <class Callbacks>
void LoadMainTask<Callbacks>::ReportFailure(LoadResourceStatus status, const std::string& message,
                                            const LoadPools& /*pools*/) {
    m_Callbacks.onFailure(std::string(AssetName()), status, message, Base::UserData(UserData()));
}

template <class Callbacks>
void LoadMainTask<Callbacks>::Clear() {
    LoadResourceTaskBase::Clear();
    m_Callbacks = {};
}

template class LoadMainTask<LoadAssetCallbacks>;
template class LoadMainTask<LoadSceneCallbacks>;

Pooled<LoadResourceTaskBase> LoadDependencyAssetTask::Create(Subject subject, LoadResourceTaskBase& mainTask) {
    Pooled<LoadDependencyAssetTask> task = ReferencePool::Acquire<LoadDependencyAssetTask>();
    task->Initialize(std::move(subject));
    task->m_MainTask = &mainTask;
    return task;
}

bool LoadDependencyAssetTask::IsWanted() const {
    // Climbs to the root: if A needs B and B needs C, a failure of A makes C unwanted too.
    return LoadResourceTaskBase::IsWanted() && m_MainTask && m_MainTask->IsWanted();
}

void LoadDependencyAssetTask::Succeed(AssetObject& asset, float /*duration*/, const LoadPools& pools) {
    if (IsWanted()) {
        m_MainTask->AddDependencyAsset(asset);
    } else {
        pools.Unspawn(&asset);
    }
}

void LoadDependencyAssetTask::ReportFailure(LoadResourceStatus status, const std::string& message,
                                            const LoadPools& pools) {
    // Fail has already checked, through IsWanted, that the main task is there. The cause survives
    // only in the message, which gains a layer at each level.
    m_MainTask->Fail(LoadResourceStatus::DependencyError,
                     Base::Format("无法加载依赖资源 '{0}', 该资源加载状态 '{1}', 内部错误信息： '{2}'", AssetName(),
                                  status, message),
                     pools);
}

} // namespace ZellFramework

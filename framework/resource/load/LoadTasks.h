#pragma once

#include "framework/core/task/BaseTask.h"
#include "framework/resource/load/PooledObjects.h"
#include "framework/resource/manager/ResourceInfo.h"

namespace ZellFramework {

/// One asset to load. A request is a tree of these: each waits for those of its dependencies, and holds the assets
/// that they hand it. It reports once. Its callbacks may release it, so the reporting functions read nothing after
/// them.
class LoadResourceTaskBase : public BaseTask {
public:
    struct Subject {
        std::string assetName;
        Base::Type assetType;
        const ResourceInfo* resource = nullptr;
        int dependencyCount = 0;
        int priority = 0;
        Base::UserData userData;
    };

    [[nodiscard]] const std::string& AssetName() const { return m_Subject.assetName; }
    [[nodiscard]] Base::Type AssetType() const { return m_Subject.assetType; }
    [[nodiscard]] const ResourceInfo& Resource() const { return *m_Subject.resource; }
    [[nodiscard]] virtual bool IsScene() const { return false; }
    [[nodiscard]] std::string Description() const override { return AssetName(); }

    [[nodiscard]] const std::vector<Base::Ref<AssetObject>>& DependencyAssets() const { return m_DependencyAssets; }
    [[nodiscard]] bool HasAllDependencies() const {
        return std::ssize(m_DependencyAssets) == m_Subject.dependencyCount;
    }
    /// Whether the download of its resource has been given up since the task was made.
    [[nodiscard]] bool WaitsInVain() const { return Resource().abandonedDownloads != m_AbandonedDownloads; }
    /// False once it has failed, or the task that wanted its asset has.
    [[nodiscard]] virtual bool IsWanted() const { return !m_HasFailed; }

    /// Takes over one hand-out of the asset, and passes it on to whoever asked.
    virtual void Succeed(AssetObject& asset, float duration, const LoadPools& pools) = 0;
    /// Gives the dependencies back, and reports if anyone is still waiting.
    void Fail(LoadResourceStatus status, const std::string& message, const LoadPools& pools);
    virtual void ReportProgress(LoadResourceProgress /*type*/, float /*progress*/) {}
    /// Takes over one hand-out of the asset.
    void AddDependencyAsset(AssetObject& asset);

    void Clear() override;

protected:
    void Initialize(Subject subject);

    virtual void ReportFailure(LoadResourceStatus status, const std::string& message, const LoadPools& pools) = 0;
    [[nodiscard]] virtual LoadDependencyCallback DependencyCallback() const { return {}; }

private:
    Subject m_Subject;
    std::vector<Base::Ref<AssetObject>> m_DependencyAssets;
    int m_AbandonedDownloads = 0;
    bool m_HasFailed = false;
};

/// The root of a request, which reports to a set of callbacks.
template <class Callbacks>
class LoadMainTask final : public LoadResourceTaskBase {
public:
    [[nodiscard]] static Pooled<LoadResourceTaskBase> Create(Subject subject, const Callbacks& callbacks);

    [[nodiscard]] bool IsScene() const override { return std::is_same_v<Callbacks, LoadSceneCallbacks>; }
    void Succeed(AssetObject& asset, float duration, const LoadPools& pools) override;
    void ReportProgress(LoadResourceProgress type, float progress) override;
    void Clear() override;

private:
    void ReportFailure(LoadResourceStatus status, const std::string& message, const LoadPools& pools) override;
    [[nodiscard]] LoadDependencyCallback DependencyCallback() const override { return m_Callbacks.onDependency; }

    Callbacks m_Callbacks;
};

using LoadAssetTask = LoadMainTask<LoadAssetCallbacks>;
using LoadSceneTask = LoadMainTask<LoadSceneCallbacks>;

/// Loads an asset for another task.
class LoadDependencyAssetTask final : public LoadResourceTaskBase {
public:
    [[nodiscard]] static Pooled<LoadResourceTaskBase> Create(Subject subject, LoadResourceTaskBase& mainTask);

    [[nodiscard]] bool IsWanted() const override;
    void Succeed(AssetObject& asset, float duration, const LoadPools& pools) override;

private:
    void ReportFailure(LoadResourceStatus status, const std::string& message, const LoadPools& pools) override;

    Base::Ref<LoadResourceTaskBase> m_MainTask;
};

} // namespace ZellFramework

#pragma once

#include "framework/core/task/TaskPool.h"
#include "framework/resource/load/LoadResourceAgent.h"

namespace ZellFramework {

class IObjectPoolManager;

/// Turns a request for an asset or a scene into tasks, dependencies first, and runs them on its agents.
class ResourceLoader {
public:
    /// `download` is asked for each resource that a request needs and the device lacks.
    ResourceLoader(ResourceContext& context, std::function<void(const ResourceName&)> download);

    void SetObjectPoolManager(IObjectPoolManager& manager);
    void AddLoadResourceAgentHelper(ILoadResourceAgentHelper* helper);

    [[nodiscard]] BaseObjectPool& AssetPool() const { return *m_State.pools.assets; }
    [[nodiscard]] BaseObjectPool& ResourcePool() const { return *m_State.pools.resources; }
    [[nodiscard]] const TaskPool<LoadResourceTaskBase>& Tasks() const { return m_TaskPool; }

    [[nodiscard]] HasAssetResult HasAsset(const std::string& assetName) const;
    void LoadAsset(const std::string& assetName, Base::Type assetType, int priority,
                   const LoadAssetCallbacks& callbacks, const Base::UserData& userData);
    void UnloadAsset(const Base::UserData& asset);
    void LoadScene(const std::string& sceneAssetName, int priority, const LoadSceneCallbacks& callbacks,
                   const Base::UserData& userData);
    void UnloadScene(const std::string& sceneAssetName, const UnloadSceneCallbacks& callbacks,
                     const Base::UserData& userData);

    void Update(float elapseSeconds, float realElapseSeconds);
    void Shutdown();

private:
    /// The three ways in which a request is refused; the arguments are the asset and the dependency.
    struct Refusals {
        const char* unavailable;
        const char* binary;
        const char* dependency;
    };

    /// Null unless the asset's resource is ready or can be fetched on demand.
    [[nodiscard]] const ResourceInfo* FindLoadable(const std::string& assetName) const;
    /// False, once the callback has been told why, if the request cannot be met; without a callback that throws.
    [[nodiscard]] bool Admit(const std::string& assetName, const Refusals& refusals,
                             const LoadFailureCallback& onFailure, const Base::UserData& userData) const;
    [[nodiscard]] bool CanLoadDependency(const std::string& assetName, int depth, int& taskCount) const;

    [[nodiscard]] LoadResourceTaskBase::Subject SubjectOf(const std::string& assetName, Base::Type assetType,
                                                          int priority, const Base::UserData& userData) const;
    void Submit(Pooled<LoadResourceTaskBase> mainTask);
    void AppendWithDependencies(Pooled<LoadResourceTaskBase> task,
                                std::vector<Pooled<LoadResourceTaskBase>>& tasks) const;

    ResourceContext& m_Context;
    std::function<void(const ResourceName&)> m_Download;
    LoadState m_State;
    TaskPool<LoadResourceTaskBase> m_TaskPool;
};

/// Calls the failure callback, or throws the message if there is none.
void RefuseLoad(const LoadFailureCallback& onFailure, const std::string& assetName, LoadResourceStatus status,
                const std::string& message, const Base::UserData& userData);

} // namespace ZellFramework

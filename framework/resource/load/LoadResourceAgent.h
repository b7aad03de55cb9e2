#pragma once

#include "framework/resource/load/LoadTasks.h"
#include "framework/resource/manager/ResourceContext.h"

#include <chrono>
#include <map>
#include <set>

namespace ZellFramework {

/// What the load agents share.
struct LoadState {
    LoadPools pools;
    /// So that an agent waits for another instead of doing the same work.
    std::set<std::string> loadingAssetNames;
    std::set<ResourceName> loadingResourceNames;
    /// The loader holds the hand-out of each loaded scene.
    std::multimap<std::string, Base::Ref<AssetObject>> scenes;
};

/// Serves one task at a time: from the pools where it can, and else by taking its helper through opening the resource
/// and loading the asset.
class LoadResourceAgent final : public Base::Object, public ITaskAgent<LoadResourceTaskBase> {
public:
    LoadResourceAgent(ILoadResourceAgentHelper* helper, ResourceContext& context, LoadState& state);

    [[nodiscard]] LoadResourceTaskBase* Task() const override { return m_Task; }
    void Initialize() override;
    void Update(float /*elapseSeconds*/, float /*realElapseSeconds*/) override {}
    void Shutdown() override;
    StartTaskStatus Start(LoadResourceTaskBase& task) override;
    void Reset() override;

private:
    void OpenResource();
    void OnBytesRead(Base::Bytes& bytes);
    void OnResourceOpened(const Base::UserData& resource);
    void LoadMain();
    void OnAssetLoaded(const Base::UserData& asset);
    void OnProgress(LoadResourceProgress type, float progress);
    void OnError(LoadResourceStatus status, const std::string& message);
    void OnAssetObjectReady(AssetObject& asset);

    /// Frees the helper and the names, and marks the task done: before any callback, which may throw.
    LoadResourceTaskBase& Finish();

    Base::Ref<ILoadResourceAgentHelper> m_Helper;
    ResourceContext& m_Context;
    LoadState& m_State;

    LoadResourceTaskBase* m_Task = nullptr;
    std::chrono::steady_clock::time_point m_StartTime;
    /// Whether the task's names are in the shared sets on this agent's account.
    bool m_IsLoadingAsset = false;
    bool m_IsOpeningResource = false;
    /// Handed out for the task, until an asset takes it over.
    Base::Ref<ResourceObject> m_Resource;
};

} // namespace ZellFramework

#pragma once

#include "framework/presentation/common/GroupTable.h"
#include "framework/presentation/common/LoadingManager.h"
#include "framework/presentation/ui/IUIManager.h"
#include "framework/presentation/ui/UIGroup.h"

#include <deque>

namespace ZellFramework {

struct OpenUIPanelInfo {
    int id;
    std::string assetName;
    Base::Ref<UIGroup> group;
    bool pauseCoveredUIPanel;
    Base::UserData userData;
};

class UIManager final : public LoadingManager<OpenUIPanelInfo>, public IUIManager {
public:
    void Update(float elapseSeconds, float realElapseSeconds) override;
    void Shutdown() override;

    void SetObjectPoolManager(IObjectPoolManager* objectPoolManager) override;
    void SetResourceManager(IResourceAccess* resourceManager) override;
    void SetUIPanelHelper(IUIPanelHelper* uiPanelHelper) override;
    [[nodiscard]] BaseObjectPool& InstancePool() const override { return *m_InstancePool; }
    void SetUIPanelInstanceLocked(const Base::UserData& uiPanelInstance, bool locked) override;
    void SetUIPanelInstancePriority(const Base::UserData& uiPanelInstance, int priority) override;

    bool AddUIGroup(const std::string& name, int depth, IUIGroupHelper* helper) override;
    [[nodiscard]] bool HasUIGroup(std::string_view name) const override;
    [[nodiscard]] IUIGroup* GetUIGroup(std::string_view name) const override;
    [[nodiscard]] std::vector<IUIGroup*> GetAllUIGroups() const override { return m_UIGroups.All<IUIGroup>(); }

    [[nodiscard]] std::vector<IUIPanel*> GetAllUIPanels() const override;
    [[nodiscard]] std::vector<int> GetAllLoadingUIPanelSerialIds() const override { return LoadingIds(); }
    [[nodiscard]] bool IsLoadingUIPanel(int serialId) const override { return IsLoading(serialId); }
    [[nodiscard]] bool IsLoadingUIPanel(std::string_view uiPanelAssetName) const override;

    int OpenUIPanel(const std::string& uiPanelAssetName, std::string_view uiGroupName, int priority,
                    bool pauseCoveredUIPanel, const Base::UserData& userData) override;
    void CloseUIPanel(int serialId, const Base::UserData& userData) override;
    void CloseUIPanel(IUIPanel* uiPanel, const Base::UserData& userData) override;
    void CloseAllLoadedUIPanels(const Base::UserData& userData) override;
    void CloseAllLoadingUIPanels() override { CancelAllLoads(); }
    void RefocusUIPanel(IUIPanel* uiPanel, const Base::UserData& userData) override;

private:
    void OnLoaded(const OpenUIPanelInfo& info, const Base::UserData& asset, float duration) override;
    void OnDiscarded(const Base::UserData& asset) override { m_UIPanelHelper->ReleaseUIPanel(asset, nullptr); }
    void OnLoadFailed(const OpenUIPanelInfo& info, LoadResourceStatus status, const std::string& errorMessage) override;
    void OnLoadProgress(const OpenUIPanelInfo& info, float progress) override;
    void OnDependencyLoaded(const OpenUIPanelInfo& info, const std::string& dependency, int loadedCount,
                            int totalCount) override;

    /// With an idle instance, or else with a new one made from the asset.
    void InternalOpenUIPanel(const OpenUIPanelInfo& info, Base::Ref<InstanceObject> instance,
                             const Base::UserData& asset, float duration);
    void Report(const OpenUIPanelInfo& info, const std::string& errorMessage) const;

    GroupTable<UIGroup> m_UIGroups;
    std::deque<std::shared_ptr<UIPanelInfo>> m_RecycleQueue;
    Base::Ref<InstanceObject::Pool> m_InstancePool;
    Base::Ref<IUIPanelHelper> m_UIPanelHelper;
    int m_Serial = 0;
};

} // namespace ZellFramework

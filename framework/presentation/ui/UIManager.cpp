#include "framework/presentation/ui/UIManager.h"

#include "framework/core/objectpool/IObjectPoolManager.h"
#include "framework/presentation/common/ReportFailure.h"

namespace ZellFramework {

void UIManager::Update(float elapseSeconds, float realElapseSeconds) {
    while (!m_RecycleQueue.empty()) {
        const std::shared_ptr<UIPanelInfo> closed = std::move(m_RecycleQueue.front());
        m_RecycleQueue.pop_front();
        if (closed->panel) {
            closed->panel->OnRecycle();
        }
        m_InstancePool->Unspawn(closed->instance);
    }
    m_UIGroups.ForEach([&](UIGroup& group) { group.Update(elapseSeconds, realElapseSeconds); });
}

void UIManager::Shutdown() {
    BeginShutdown();
    CloseAllLoadedUIPanels(nullptr);
    m_UIGroups.Clear();
    m_RecycleQueue.clear();
}

void UIManager::SetObjectPoolManager(IObjectPoolManager* objectPoolManager) {
    Require(objectPoolManager, "SetObjectPoolManager:对象池管理器ObjectPoolManager为空");
    m_InstancePool = objectPoolManager->CreateSingleSpawnObjectPool<InstanceObject>({.name = "UI Instance Pool"});
}

void UIManager::SetResourceManager(IResourceAccess* resourceManager) {
    Require(resourceManager, "SetResourceManager:资源管理器ResourceManager为null");
    m_ResourceManager = resourceManager;
}

void UIManager::SetUIPanelHelper(IUIPanelHelper* uiPanelHelper) {
    Require(uiPanelHelper, "SetUIPanelHelper:界面辅助器UIPanelHelper为null");
    m_UIPanelHelper = uiPanelHelper;
}

void UIManager::SetUIPanelInstanceLocked(const Base::UserData& uiPanelInstance, bool locked) {
    Require(uiPanelInstance, "SetUIPanelInstanceLocked：要设置是否被加锁的界面实例为null");
    m_InstancePool->SetLocked(uiPanelInstance, locked);
}

void UIManager::SetUIPanelInstancePriority(const Base::UserData& uiPanelInstance, int priority) {
    Require(uiPanelInstance, "SetUIPanelInstancePriority：要设置优先级的界面实例为null");
    m_InstancePool->SetPriority(uiPanelInstance, priority);
}

bool UIManager::AddUIGroup(const std::string& name, int depth, IUIGroupHelper* helper) {
    Require(!name.empty(), "AddUIGroup:界面组名称为空");
    Require(helper, "AddUIGroup:界面组辅助器UIGroupHelper为null");
    if (HasUIGroup(name)) {
        return false;
    }
    m_UIGroups.Add(name, depth, *helper);
    return true;
}

bool UIManager::HasUIGroup(std::string_view name) const {
    Require(!name.empty(), "HasUIGroup:界面组名称为空");
    return m_UIGroups.Find(name) != nullptr;
}

IUIGroup* UIManager::GetUIGroup(std::string_view name) const {
    Require(!name.empty(), "GetUIGroup:界面组名称为空");
    return m_UIGroups.Find(name);
}

std::vector<IUIPanel*> UIManager::GetAllUIPanels() const {
    std::vector<IUIPanel*> panels;
    m_UIGroups.ForEach(
        [&](const UIGroup& group) { std::ranges::copy(group.GetAllUIPanels(), std::back_inserter(panels)); });
    return panels;
}

bool UIManager::IsLoadingUIPanel(std::string_view uiPanelAssetName) const {
    Require(!uiPanelAssetName.empty(), "IsLoadingUIPanel:界面资源名称为空");
    return IsLoadingAsset(uiPanelAssetName);
}

int UIManager::OpenUIPanel(const std::string& uiPanelAssetName, std::string_view uiGroupName, int priority,
                           bool pauseCoveredUIPanel, const Base::UserData& userData) {
    Require(m_ResourceManager, "OpenUI：资源管理器ResourceManager未设置");
    Require(m_UIPanelHelper, "OpenUI：UIPanelHelper未设置");
    Require(!uiPanelAssetName.empty(), "OpenUI：UI资源名称为空");
    Require(!uiGroupName.empty(), "OpenUI：UI分组组名为空");
    UIGroup* group = m_UIGroups.Find(uiGroupName);
    Require(group, "OpenUI：UI分组 '{0}' 不存在", uiGroupName);

    const OpenUIPanelInfo info{++m_Serial, uiPanelAssetName, group, pauseCoveredUIPanel, userData};
    if (InstanceObject* idle = m_InstancePool->Spawn(uiPanelAssetName)) {
        InternalOpenUIPanel(info, idle, nullptr, 0);
    } else {
        BeginLoad(info, priority);
    }
    return info.id;
}

void UIManager::InternalOpenUIPanel(const OpenUIPanelInfo& info, Base::Ref<InstanceObject> instance,
                                    const Base::UserData& asset, float duration) {
    bool isInGroup = false;
    try {
        const bool isNewInstance = !instance;
        if (isNewInstance) {
            IUIPanelHelper* helper = m_UIPanelHelper;
            instance = &InstanceObject::Create(*m_InstancePool, info.assetName, asset,
                                               {helper, &IUIPanelHelper::InstantiateUIPanel},
                                               {helper, &IUIPanelHelper::ReleaseUIPanel});
        }
        const Base::Ref<IUIPanel> panel =
            m_UIPanelHelper->CreateUIPanel(instance->Target(), *info.group, info.userData);
        Require(panel, "InternalOpenUIPanel:UIPanel辅助器无法获取UI界面管理类");
        panel->OnInit(info.id, info.assetName, info.group, info.pauseCoveredUIPanel, isNewInstance, info.userData);
        info.group->AddUIPanel(*panel, *instance);
        isInGroup = true;
        panel->OnEnter(info.userData);
        info.group->Refresh();
        OpenUIPanelSuccess.Raise({panel, duration, info.userData});
    } catch (const std::exception& error) {
        if (!isInGroup) {
            InstanceObject::Discard(*m_InstancePool, instance);
        }
        Report(info, error.what());
    }
}

void UIManager::CloseUIPanel(int serialId, const Base::UserData& userData) {
    if (CancelLoad(serialId)) {
        return;
    }
    IUIPanel* panel = GetUIPanel(serialId);
    Require(panel != nullptr || IsShutdown(), "CloseUIPanel: 无法找到对应ID '{0}' 的UI界面", serialId);
    CloseUIPanel(panel, userData);
}

void UIManager::CloseUIPanel(IUIPanel* uiPanel, const Base::UserData& userData) {
    // Procedures are shut down after this manager, and close their panels as they leave.
    if (IsShutdown() && !IsValidUIPanel(uiPanel)) {
        return;
    }
    Require(uiPanel, "CloseUIPanel:要关闭的界面为null");
    auto* group = dynamic_cast<UIGroup*>(uiPanel->UIGroup());
    Require(group, "CloseUIPanel:要关闭的界面的分组为null");
    std::shared_ptr<UIPanelInfo> closed = group->RemoveUIPanel(*uiPanel);
    if (!closed) {
        return;
    }
    m_RecycleQueue.push_back(std::move(closed));
    uiPanel->OnExit(IsShutdown(), userData);
    group->Refresh();
    CloseUIPanelComplete.Raise({uiPanel->SerialId(), uiPanel->UIPanelAssetName(), group, userData});
}

void UIManager::CloseAllLoadedUIPanels(const Base::UserData& userData) {
    const std::vector<IUIPanel*> open = GetAllUIPanels();
    for (IUIPanel* panel : std::vector<Base::Ref<IUIPanel>>(open.begin(), open.end())) {
        if (IsValidUIPanel(panel)) {
            CloseUIPanel(panel, userData);
        }
    }
}

void UIManager::RefocusUIPanel(IUIPanel* uiPanel, const Base::UserData& userData) {
    Require(uiPanel, "RefocusUIPanel: UIPanel为null");
    auto* group = dynamic_cast<UIGroup*>(uiPanel->UIGroup());
    Require(group, "RefocusUIPanel: UIPanel的分组不存在");
    group->RefocusUIPanel(*uiPanel);
    group->Refresh();
    uiPanel->OnRefocus(userData);
}

void UIManager::OnLoaded(const OpenUIPanelInfo& info, const Base::UserData& asset, float duration) {
    InternalOpenUIPanel(info, nullptr, asset, duration);
}

void UIManager::OnLoadFailed(const OpenUIPanelInfo& info, LoadResourceStatus status, const std::string& errorMessage) {
    Report(info, Base::Format("加载UI资源失败, 资源名称 '{0}', 加载状态 '{1}', 错误原因 '{2}'.", info.assetName, status,
                              errorMessage));
}

void UIManager::OnLoadProgress(const OpenUIPanelInfo& info, float progress) {
    OpenUIPanelUpdate.Raise(
        {info.id, info.assetName, info.group->Name(), info.pauseCoveredUIPanel, progress, info.userData});
}

void UIManager::OnDependencyLoaded(const OpenUIPanelInfo& info, const std::string& dependency, int loadedCount,
                                   int totalCount) {
    OpenUIPanelDependencyAsset.Raise({info.id, info.assetName, info.group->Name(), info.pauseCoveredUIPanel, dependency,
                                      loadedCount, totalCount, info.userData});
}

void UIManager::Report(const OpenUIPanelInfo& info, const std::string& errorMessage) const {
    ReportFailure(OpenUIPanelFailure,
                  {info.id, info.assetName, info.group->Name(), info.pauseCoveredUIPanel, errorMessage, info.userData});
}

} // namespace ZellFramework

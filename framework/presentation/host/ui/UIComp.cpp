/*
 * Sets up the UI manager and passes its signals on to the event bus. OnCreate finds the manager
 * and subscribes to it; OnStart then gives it resources, object pools, a panel helper and the
 * configured groups, in that order. Later calls go through to the manager, with panels turned into
 * their instance handles or cast back to UIPanel where needed. Fonts are apart from this and stay
 * in the component.
 */
#include "framework/presentation/host/ui/UIComp.h"

#include "engine/scene/Log.h"
#include "framework/core/ZellFacade.h"
#include "framework/core/objectpool/IObjectPoolManager.h"
#include "framework/host/Helper.h"
#include "framework/host/ZellDebug.h"
#include "framework/presentation/host/ui/UIHelpers.h"
#include "framework/resource/manager/IResourceManager.h"

namespace ZellStage::Runtime {

using namespace ZellFramework;

namespace {

// A null panel is warned about and reported as false, so that the callers can stop before they
// read its handle.
bool IsGiven(const UIPanel* uiPanel) {
    if (uiPanel == nullptr) {
        ZellDebug::LogWarning("uiPanel参数为null");
    }
    return uiPanel != nullptr;
}

} // namespace

void UIComp::UIGroup::DeclareFields(Base::Fields& fields) {
    fields("name", Name);
    fields("depth", Depth);
}

void UIComp::DeclareFields(Base::Fields& fields) {
    fields("enableOpenUIPanelSuccessEvent", m_EnableOpenUIPanelSuccessEvent);
    fields("enableOpenUIPanelFailureEvent", m_EnableOpenUIPanelFailureEvent);
    fields("enableOpenUIPanelUpdateEvent", m_EnableOpenUIPanelUpdateEvent);
    fields("enableOpenUIPanelDependencyAssetEvent", m_EnableOpenUIPanelDependencyAssetEvent);
    fields("enableCloseUIPanelCompleteEvent", m_EnableCloseUIPanelCompleteEvent);
    fields("instanceAutoReleaseInterval", m_InstanceAutoReleaseInterval);
    fields("instanceCapacity", m_InstanceCapacity);
    fields("instanceExpireTime", m_InstanceExpireTime);
    fields("instancePriority", m_InstancePriority);
    fields("instanceRoot", m_InstanceRoot);
    fields("uiPanelHelperTypeName", m_UIPanelHelperTypeName);
    fields("uiGroupHelperTypeName", m_UIGroupHelperTypeName);
    fields("uiGroups", m_UIGroups);
}

void UIComp::OnCreate() {
    BaseComp::OnCreate();
    m_UIManager = ZellFacade::GetManager<IUIManager>();
    Require(m_UIManager, "无法获取UIMangager管理器");
    // Added whatever the flag says, because OnOpenFailure also logs. It reads its flag at each
    // failure, while the other flags count only here.
    m_UIManager->OpenUIPanelFailure.Add(this, &UIComp::OnOpenFailure);
    if (m_EnableOpenUIPanelSuccessEvent) {
        m_UIManager->OpenUIPanelSuccess.Add(this, &UIComp::OnOpenSuccess);
    }
    if (m_EnableOpenUIPanelUpdateEvent) {
        Refire(m_UIManager->OpenUIPanelUpdate, MsgEvent::UI::OpenUIUpdate);
    }
    if (m_EnableOpenUIPanelDependencyAssetEvent) {
        Refire(m_UIManager->OpenUIPanelDependencyAsset, MsgEvent::UI::OpenUIDependencyAsset);
    }
    if (m_EnableCloseUIPanelCompleteEvent) {
        Refire(m_UIManager->CloseUIPanelComplete, MsgEvent::UI::CloseUIComplete);
    }
}

void UIComp::OnStart() {
    IResourceManager* resources = ResourceManagerInUse("无法获取FacadeComp组件", "无法获取EventComp组件");
    if (resources == nullptr) {
        return;
    }
    m_UIManager->SetResourceManager(resources);
    m_UIManager->SetObjectPoolManager(ZellFacade::GetManager<IObjectPoolManager>());
    // The pool settings wait until the manager has its object pool manager, since the instance
    // pool is reached through the UI manager.
    SetInstanceAutoReleaseInterval(m_InstanceAutoReleaseInterval);
    SetInstanceCapacity(m_InstanceCapacity);
    SetInstanceExpireTime(m_InstanceExpireTime);
    SetInstancePriority(m_InstancePriority);

    auto* helper = Helper::CreateHelper<BaseUIPanelHelper>(m_UIPanelHelperTypeName, "UIPanel Helper", &Owner());
    if (helper == nullptr) {
        ZellDebug::LogError("无法创建UiPanel辅助器BaseUIPanelHelper");
        return;
    }
    m_UIManager->SetUIPanelHelper(helper);

    if (!m_InstanceRoot) {
        m_InstanceRoot = Engine::SceneObject::Create("UIPanel Instances", &Owner());
    }
    // Set on a root from the settings as well as on one made above.
    m_InstanceRoot->SetLayer(Engine::Layers::kUI);
    for (const UIGroup& group : m_UIGroups) {
        // A group that cannot be added is logged, and the rest are still tried.
        if (!AddUIGroup(group.Name, group.Depth)) {
            Engine::Log::Warning(Base::Format("新增UI分组 '{0}' 失败", group.Name));
        }
    }
    BaseComp::OnStart();
}

void UIComp::OnOpenSuccess(const UIEvents::Success& e) {
    // The manager's signal holds the panel in a more general form. The cast gives null if that is
    // not a UIPanel, and the event then carries an empty handle.
    Fire(MsgEvent::UI::OpenUISuccess,
         OpenUIPanelSuccessEventArgs{dynamic_cast<UIPanel*>(e.UIPanel.Get()), e.Duration, e.UserData});
}

void UIComp::OnOpenFailure(const OpenUIPanelFailureEventArgs& e) {
    Engine::Log::Warning(
        Base::Format("打开UI失败, UI资源名 '{0}', UI分组名 '{1}', 是否覆盖底层UI: {2}, 错误信息 '{3}'.",
                     e.UIPanelAssetName, e.UIGroupName, e.PauseCoveredUIPanel, e.ErrorMessage));
    if (m_EnableOpenUIPanelFailureEvent) {
        Fire(MsgEvent::UI::OpenUIFailure, e);
    }
}

void UIComp::SetUIPanelInstanceLocked(const UIPanel* uiPanel, bool locked) {
    if (IsGiven(uiPanel)) {
        m_UIManager->SetUIPanelInstanceLocked(uiPanel->Handle(), locked);
    }
}

void UIComp::SetUIPanelInstancePriority(const UIPanel* uiPanel, int priority) {
    if (IsGiven(uiPanel)) {
        m_UIManager->SetUIPanelInstancePriority(uiPanel->Handle(), priority);
    }
}

bool UIComp::AddUIGroup(const std::string& name, int depth) {
    // Tested first, since making a helper puts an object in the scene that a refused duplicate
    // would leave behind.
    if (HasUIGroup(name)) {
        return false;
    }
    auto* helper =
        Helper::CreateHelper<BaseUIGroupHelper>(m_UIGroupHelperTypeName, "UIGroup - " + name, m_InstanceRoot);
    if (helper == nullptr) {
        ZellDebug::LogError("无法创建UI分组管理辅助器UIGroupHelper");
        return false;
    }
    return m_UIManager->AddUIGroup(name, depth, helper);
}

void UIComp::RefreshAllUIGroup() {
    for (IUIGroup* group : GetAllUIGroups()) {
        // The depth held by the group is what counts; a helper whose depth was changed elsewhere
        // is told it anew.
        group->Helper()->SetDepth(group->Depth());
    }
}

UIPanel* UIComp::GetUIPanel(int serialId) const {
    // A null from the manager passes through the cast, and a panel of another kind also gives
    // null.
    return dynamic_cast<UIPanel*>(m_UIManager->GetUIPanel(serialId));
}

UIPanel* UIComp::GetUIPanel(std::string_view assetName) const {
    return dynamic_cast<UIPanel*>(m_UIManager->GetUIPanel(assetName));
}

std::vector<UIPanel*> UIComp::GetUIPanels(std::string_view assetName) const {
    return AsComponents<UIPanel>(m_UIManager->GetUIPanels(assetName));
}

std::vector<UIPanel*> UIComp::GetAllLoadedUIPanels() const {
    return AsComponents<UIPanel>(m_UIManager->GetAllLoadedUIPanels());
}

void UIComp::AddFont(const std::string& tag, std::shared_ptr<Engine::UI::Font> font) {
    // try_emplace leaves a font that is already there untouched and reports false, on which
    // Require fails.
    Require(m_Fonts.try_emplace(tag, std::move(font)).second, "there is a font with the tag '{0}' already", tag);
}

void UIComp::SetMainFont(std::shared_ptr<Engine::UI::Font> font) {
    // Null is refused before the assignment, so the font set earlier stays in use.
    if (!font) {
        ZellDebug::LogError("SetMainFont:参数字库为null");
        return;
    }
    m_MainFont = std::move(font);
}

} // namespace ZellStage::Runtime

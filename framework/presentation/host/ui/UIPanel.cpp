/*
 * Passes the manager's panel events on to the UIPanelLogic of the same object, through Call, and
 * keeps the panel's serial id, group and depth. The logic is looked up when OnInit receives a new
 * instance and is kept through recycling.
 */
#include "framework/presentation/host/ui/UIPanel.h"

#include "base/Format.h"
#include "engine/scene/Log.h"

namespace ZellStage::Runtime {

template <class Hook, class... Args>
void UIPanel::Call(std::string_view hookName, Hook hook, const Args&... args) {
    try {
        ((*m_UIPanelLogic).*hook)(args...);
    } catch (const std::exception& error) {
        // The placeholders are numbered, not sequential: {3}, the hook name, is printed before
        // {2}, the error.
        Engine::Log::Error(
            Base::Format("UI界面 '[{0}]{1}' {3} 错误 '{2}'.", m_SerialId, m_UIPanelAssetName, error, hookName));
    }
}

void UIPanel::OnInit(int serialId, const std::string& uiPanelAssetName, ZellFramework::IUIGroup* uiGroup,
                     bool pauseCoveredUIPanel, bool isNewInstance, const Base::UserData& userData) {
    m_SerialId = serialId;
    m_UIPanelAssetName = uiPanelAssetName;
    m_UIGroup = uiGroup;
    m_DepthInUIGroup = 0;
    m_PauseCoveredUIPanel = pauseCoveredUIPanel;
    // A reused instance gets the new values above but keeps the logic it found earlier, whose
    // OnInit does not run again; setup needed at each opening belongs in OnEnter.
    if (!isNewInstance) {
        return;
    }
    m_UIPanelLogic = Owner().Get<UIPanelLogic>();
    if (m_UIPanelLogic) {
        Call("OnInit", &UIPanelLogic::OnInit, userData);
    } else {
        Engine::Log::Error(Base::Format("UI界面 '{0}' 无法获取其逻辑类UIPanelLogic", uiPanelAssetName));
    }
}

void UIPanel::OnRecycle() {
    // The hook runs before the reset, so the logic, and the message for a failing hook, still see
    // the old serial id.
    Call("OnRecycle", &UIPanelLogic::OnRecycle);
    m_SerialId = 0;
    m_DepthInUIGroup = 0;
    m_PauseCoveredUIPanel = true;
}

void UIPanel::OnEnter(const Base::UserData& userData) {
    Call("OnEnter", &UIPanelLogic::OnEnter, userData);
}

void UIPanel::OnExit(bool isShutdown, const Base::UserData& userData) {
    Call("OnExit", &UIPanelLogic::OnExit, isShutdown, userData);
}

void UIPanel::OnPause() {
    Call("OnPause", &UIPanelLogic::OnPause);
}

void UIPanel::OnResume() {
    Call("OnResume", &UIPanelLogic::OnResume);
}

void UIPanel::OnCover() {
    Call("OnCover", &UIPanelLogic::OnCover);
}

void UIPanel::OnReveal() {
    Call("OnReveal", &UIPanelLogic::OnReveal);
}

void UIPanel::OnRefocus(const Base::UserData& userData) {
    Call("OnRefocus", &UIPanelLogic::OnRefocus, userData);
}

void UIPanel::OnUpdate(float elapseSeconds, float realElapseSeconds) {
    Call("OnUpdate", &UIPanelLogic::OnUpdate, elapseSeconds, realElapseSeconds);
}

void UIPanel::OnDepthChanged(int uiGroupDepth, int depthInUIGroup) {
    // Stored first, so that a logic that reads DepthInUIGroup inside the hook gets the new depth.
    m_DepthInUIGroup = depthInUIGroup;
    Call("OnDepthChanged", &UIPanelLogic::OnDepthChanged, uiGroupDepth, depthInUIGroup);
}

} // namespace ZellStage::Runtime

#pragma once

#include "framework/presentation/host/InstanceLogic.h"

namespace ZellStage::Runtime {

class UIPanel;

/// A panel's own behaviour; the root of its template has exactly one. IUIPanel gives the order of the hooks, and
/// InstanceLogic has OnInit, OnRecycle, OnUpdate and InternalSetVisible. Pausing hides a panel; covering does not.
class UIPanelLogic : public InstanceLogic {
public:
    /// Null until OnInit, and for a logic that the manager does not drive.
    [[nodiscard]] UIPanel* GetUIPanel() const { return m_UIPanel; }

    void OnInit(const Base::UserData& userData) override;
    virtual void OnEnter(const Base::UserData& /*userData*/) { BeginShowing(); }
    virtual void OnExit(bool /*isShutdown*/, const Base::UserData& /*userData*/) { EndShowing(); }
    virtual void OnPause() { SetVisible(false); }
    virtual void OnResume() { SetVisible(true); }
    virtual void OnCover() {}
    virtual void OnReveal() {}
    virtual void OnRefocus(const Base::UserData& /*userData*/) {}
    virtual void OnDepthChanged(int /*uiGroupDepth*/, int /*depthInUIGroup*/) {}

private:
    void WarnUnavailable() const override;

    Base::Ref<UIPanel> m_UIPanel;
};

} // namespace ZellStage::Runtime

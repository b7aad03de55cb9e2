#pragma once

#include "framework/presentation/host/ui/UIPanelLogic.h"
#include "framework/presentation/ui/IUIPanel.h"

namespace ZellStage::Runtime {

/// Stands between the UI manager and the UIPanelLogic on the same object. An exception that leaves a hook of the logic
/// is logged, and disturbs neither the manager nor other panels. It is added to a panel that lacks it.
class UIPanel final : public Engine::Component, public ZellFramework::IUIPanel {
public:
    [[nodiscard]] int SerialId() const override { return m_SerialId; }
    [[nodiscard]] const std::string& UIPanelAssetName() const override { return m_UIPanelAssetName; }
    [[nodiscard]] Base::UserData Handle() const override { return &Owner(); }
    [[nodiscard]] ZellFramework::IUIGroup* UIGroup() const override { return m_UIGroup; }
    [[nodiscard]] int DepthInUIGroup() const override { return m_DepthInUIGroup; }
    [[nodiscard]] bool PauseCoveredUIPanel() const override { return m_PauseCoveredUIPanel; }

    /// `Logic<DialogPanel>()`; null when it has none of that type.
    template <class T = UIPanelLogic>
    [[nodiscard]] T* Logic() const {
        return dynamic_cast<T*>(m_UIPanelLogic.Get());
    }

    void OnInit(int serialId, const std::string& uiPanelAssetName, ZellFramework::IUIGroup* uiGroup,
                bool pauseCoveredUIPanel, bool isNewInstance, const Base::UserData& userData) override;
    void OnRecycle() override;
    void OnEnter(const Base::UserData& userData) override;
    void OnExit(bool isShutdown, const Base::UserData& userData) override;
    void OnPause() override;
    void OnResume() override;
    void OnCover() override;
    void OnReveal() override;
    void OnRefocus(const Base::UserData& userData) override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
    void OnDepthChanged(int uiGroupDepth, int depthInUIGroup) override;

private:
    template <class Hook, class... Args>
    void Call(std::string_view hookName, Hook hook, const Args&... args);

    int m_SerialId = 0;
    std::string m_UIPanelAssetName;
    Base::Ref<ZellFramework::IUIGroup> m_UIGroup;
    int m_DepthInUIGroup = 0;
    bool m_PauseCoveredUIPanel = false;
    Base::Ref<UIPanelLogic> m_UIPanelLogic;
};

} // namespace ZellStage::Runtime

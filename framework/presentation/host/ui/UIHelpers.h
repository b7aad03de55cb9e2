#pragma once

#include "framework/presentation/host/TemplateInstancer.h"
#include "framework/presentation/ui/IUIPanel.h"

namespace Engine::UI {
class Canvas;
}

namespace ZellStage::Runtime {

class BaseUIPanelHelper : public Engine::Component, public ZellFramework::IUIPanelHelper {};
class BaseUIGroupHelper : public Engine::Component, public ZellFramework::IUIGroupHelper {};

/// Panels are copies of templates, placed under their group's helper.
class DefaultUIPanelHelper final : public BaseUIPanelHelper {
public:
    Base::UserData InstantiateUIPanel(const Base::UserData& uiPanelAsset) override;
    ZellFramework::IUIPanel* CreateUIPanel(const Base::UserData& uiPanelInstance, ZellFramework::IUIGroup& uiGroup,
                                           const Base::UserData& userData) override;
    void ReleaseUIPanel(const Base::UserData& uiPanelAsset, const Base::UserData& uiPanelInstance) override;

protected:
    void OnStart() override;

private:
    TemplateInstancer m_Instancer;
};

/// Gives a group a canvas that fills its parent and is sorted at the group's depth times DepthFactor.
class DefaultUIGroupHelper : public BaseUIGroupHelper {
public:
    static constexpr int DepthFactor = 1000;

    void SetDepth(int depth) override;

protected:
    void OnCreate() override;

private:
    Base::Ref<Engine::UI::Canvas> m_CachedCanvas;
};

} // namespace ZellStage::Runtime

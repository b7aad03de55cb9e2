#pragma once

#include "framework/presentation/common/InstanceObject.h"
#include "framework/presentation/ui/IUIPanel.h"

namespace ZellFramework {

/// One open panel. Walks share it, so that it outlasts a hook that closes the panel.
struct UIPanelInfo {
    Base::Ref<IUIPanel> panel;
    Base::Ref<InstanceObject> instance;
    bool paused = true;
    bool covered = true;
    bool closing = false;
};

class UIGroup final : public Base::Object, public IUIGroup {
public:
    UIGroup(std::string name, int depth, IUIGroupHelper& helper);

    [[nodiscard]] const std::string& Name() const override { return m_Name; }
    [[nodiscard]] int Depth() const override { return m_Depth; }
    void SetDepth(int depth) override;
    [[nodiscard]] bool Pause() const override { return m_Pause; }
    void SetPause(bool pause) override;
    [[nodiscard]] IUIGroupHelper* Helper() const override { return m_UIGroupHelper; }
    [[nodiscard]] std::vector<IUIPanel*> GetAllUIPanels() const override;

    /// After each of these three, the manager refreshes the group.
    void AddUIPanel(IUIPanel& panel, InstanceObject& instance);
    /// Covers and pauses the panel, and takes it out. Null when it is one of these very hooks that asks again.
    std::shared_ptr<UIPanelInfo> RemoveUIPanel(IUIPanel& panel);
    void RefocusUIPanel(IUIPanel& panel);

    /// Gives each panel its depth, and the hooks for what has changed about it.
    void Refresh();
    /// Ticks the panels from the front, up to the first that is paused.
    void Update(float elapseSeconds, float realElapseSeconds);

private:
    using Infos = std::vector<std::shared_ptr<UIPanelInfo>>;

    [[nodiscard]] Infos::iterator Find(const IUIPanel& panel);

    std::string m_Name;
    int m_Depth = 0;
    bool m_Pause = false;
    Base::Ref<IUIGroupHelper> m_UIGroupHelper;
    Infos m_Infos; ///< From front to back.
    Infos m_Ticked;
    /// Counts refreshes and changes to the list, so that a refresh knows when a hook has overtaken it.
    unsigned m_Revision = 0;
};

} // namespace ZellFramework

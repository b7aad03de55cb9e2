/*
 * Declares the component through which the app opens, finds and closes panels, together with its
 * settings and the success event it fires. OpenUIPanel returns a serial id, by which the panel can
 * be asked after, both as loading and as loaded, and closed. Panel and group calls are forwarded
 * to the UI manager, which is found in OnCreate and used without a check, so none of them may come
 * earlier. The fonts are kept here and do not involve the manager.
 */
#pragma once

#include "framework/presentation/host/PresentationComp.h"
#include "framework/presentation/host/ui/UIPanel.h"
#include "framework/presentation/ui/IUIManager.h"

#include <map>

namespace Engine::UI {
class Font;
}

namespace ZellStage::Runtime {

// Fired on the bus as MsgEvent::UI, and so heard at the next event tick, after OpenUIPanel has returned its serial id.
struct OpenUIPanelSuccessEventArgs {
    // Empty if the opened panel is not a UIPanel, or if it has gone before the event is heard. The
    // type is qualified because the member takes its name.
    Base::Ref<Runtime::UIPanel> UIPanel;
    float Duration = 0;
    Base::UserData UserData;
};
using ZellFramework::CloseUIPanelCompleteEventArgs;
using ZellFramework::OpenUIPanelDependencyAssetEventArgs;
using ZellFramework::OpenUIPanelFailureEventArgs;
using ZellFramework::OpenUIPanelUpdateEventArgs;

/// The app's door to panels, and its table of fonts. IUIManager says what the operations do.
class UIComp final : public PresentationComp, public ZellFramework::InstancePoolOwner {
public:
    using FontTable = std::map<std::string, std::shared_ptr<Engine::UI::Font>, std::less<>>;

    // Settings of one group, which OnStart hands to AddUIGroup.
    struct UIGroup {
        std::string Name;
        int Depth = 0;

        void DeclareFields(Base::Fields& fields);
    };

    void DeclareFields(Base::Fields& fields) override;

    // Belongs to the manager, so it cannot be asked for before OnCreate.
    [[nodiscard]] ZellFramework::BaseObjectPool& InstancePool() const override { return m_UIManager->InstancePool(); }
    // A null panel is logged and otherwise ignored, here and in the next method.
    void SetUIPanelInstanceLocked(const UIPanel* uiPanel, bool locked);
    void SetUIPanelInstancePriority(const UIPanel* uiPanel, int priority);

    // False if the name is taken, if no helper can be made or if the manager refuses the group.
    bool AddUIGroup(const std::string& name, int depth = 0);
    [[nodiscard]] int UIGroupCount() const { return m_UIManager->UIGroupCount(); }
    [[nodiscard]] bool HasUIGroup(std::string_view name) const { return m_UIManager->HasUIGroup(name); }
    [[nodiscard]] ZellFramework::IUIGroup* GetUIGroup(std::string_view name) const {
        return m_UIManager->GetUIGroup(name);
    }
    [[nodiscard]] std::vector<ZellFramework::IUIGroup*> GetAllUIGroups() const { return m_UIManager->GetAllUIGroups(); }
    /// Tells every group's helper its depth again.
    void RefreshAllUIGroup();

    [[nodiscard]] bool HasUIPanel(int serialId) const { return m_UIManager->HasUIPanel(serialId); }
    [[nodiscard]] bool HasUIPanel(std::string_view assetName) const { return m_UIManager->HasUIPanel(assetName); }
    [[nodiscard]] UIPanel* GetUIPanel(int serialId) const;
    [[nodiscard]] UIPanel* GetUIPanel(std::string_view assetName) const;
    [[nodiscard]] std::vector<UIPanel*> GetUIPanels(std::string_view assetName) const;
    [[nodiscard]] std::vector<UIPanel*> GetAllLoadedUIPanels() const;
    [[nodiscard]] bool IsValidUIPanel(const UIPanel* uiPanel) const { return m_UIManager->IsValidUIPanel(uiPanel); }

    [[nodiscard]] bool IsLoadingUIPanel(int serialId) const { return m_UIManager->IsLoadingUIPanel(serialId); }
    [[nodiscard]] bool IsLoadingUIPanel(std::string_view assetName) const {
        return m_UIManager->IsLoadingUIPanel(assetName);
    }
    [[nodiscard]] std::vector<int> GetAllLoadingUIPanelSerialIds() const {
        return m_UIManager->GetAllLoadingUIPanelSerialIds();
    }

    // The short form uses the default priority and does not pause the panels it covers.
    int OpenUIPanel(const std::string& assetName, std::string_view groupName, const Base::UserData& userData = {}) {
        return OpenUIPanel(assetName, groupName, DefaultPriority, false, userData);
    }
    // Has no default arguments, so a call with two or three arguments can only mean the form
    // above.
    int OpenUIPanel(const std::string& assetName, std::string_view groupName, int priority, bool pauseCoveredUIPanel,
                    const Base::UserData& userData) {
        return m_UIManager->OpenUIPanel(assetName, groupName, priority, pauseCoveredUIPanel, userData);
    }

    void CloseUIPanel(int serialId, const Base::UserData& userData = {}) {
        m_UIManager->CloseUIPanel(serialId, userData);
    }
    void CloseUIPanel(UIPanel* uiPanel, const Base::UserData& userData = {}) {
        m_UIManager->CloseUIPanel(uiPanel, userData);
    }
    void CloseAllLoadedUIPanels(const Base::UserData& userData = {}) { m_UIManager->CloseAllLoadedUIPanels(userData); }
    void CloseAllLoadingUIPanels() { m_UIManager->CloseAllLoadingUIPanels(); }
    void RefocusUIPanel(UIPanel* uiPanel, const Base::UserData& userData = {}) {
        m_UIManager->RefocusUIPanel(uiPanel, userData);
    }

    /// By tag. Adding a tag twice throws.
    [[nodiscard]] const FontTable& Fonts() const { return m_Fonts; }
    void AddFont(const std::string& tag, std::shared_ptr<Engine::UI::Font> font);
    [[nodiscard]] const std::shared_ptr<Engine::UI::Font>& MainFont() const { return m_MainFont; }
    /// None is logged and changes nothing.
    void SetMainFont(std::shared_ptr<Engine::UI::Font> font);

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    // These two handle their signals here, one to cast the panel and one to log; the other signals
    // are passed on by Refire.
    void OnOpenSuccess(const ZellFramework::UIEvents::Success& e);
    void OnOpenFailure(const OpenUIPanelFailureEventArgs& e);

    // These flags choose which events reach the bus. With the failure flag off, a failure is still
    // logged.
    bool m_EnableOpenUIPanelSuccessEvent = true;
    bool m_EnableOpenUIPanelFailureEvent = true;
    bool m_EnableOpenUIPanelUpdateEvent = false;
    bool m_EnableOpenUIPanelDependencyAssetEvent = false;
    bool m_EnableCloseUIPanelCompleteEvent = true;
    // Starting values for the instance pool, applied once in OnStart. A later change to these
    // fields does not by itself reach the pool.
    float m_InstanceAutoReleaseInterval = 60;
    int m_InstanceCapacity = 16;
    float m_InstanceExpireTime = 60;
    int m_InstancePriority = 0;
    /// Should be a root canvas with a scaler; the one that is made in its absence is not.
    Base::Ref<Engine::SceneObject> m_InstanceRoot;
    // Helpers are created from these names, so they must name types derived from BaseUIPanelHelper
    // and BaseUIGroupHelper.
    std::string m_UIPanelHelperTypeName = "ZellStage.Runtime.DefaultUIPanelHelper";
    std::string m_UIGroupHelperTypeName = "ZellStage.Runtime.DefaultUIGroupHelper";
    std::vector<UIGroup> m_UIGroups;

    Base::Ref<ZellFramework::IUIManager> m_UIManager;
    // The transparent comparison lets a tag be looked up by string_view without making a string.
    FontTable m_Fonts;
    // Null until SetMainFont is given a font. It need not be in the table.
    std::shared_ptr<Engine::UI::Font> m_MainFont;
};

} // namespace ZellStage::Runtime

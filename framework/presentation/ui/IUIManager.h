#pragma once

#include "framework/presentation/common/InstancePoolOwner.h"
#include "framework/presentation/ui/UIEvents.h"

namespace ZellFramework {

class IObjectPoolManager;
class IResourceAccess;

/// Opens panels into groups, from an idle instance or by loading their asset, and recycles them a tick after they
/// close. Look-ups go through the groups in the order of their creation. Main thread only.
class IUIManager : public IUIPanelSet, public InstancePoolOwner, public UIEvents {
public:
    virtual void SetObjectPoolManager(IObjectPoolManager* objectPoolManager) = 0;
    virtual void SetResourceManager(IResourceAccess* resourceManager) = 0;
    virtual void SetUIPanelHelper(IUIPanelHelper* uiPanelHelper) = 0;

    /// These, like the instance pool's settings, need the object-pool manager.
    virtual void SetUIPanelInstanceLocked(const Base::UserData& uiPanelInstance, bool locked) = 0;
    virtual void SetUIPanelInstancePriority(const Base::UserData& uiPanelInstance, int priority) = 0;

    /// False when there is a group of that name already.
    virtual bool AddUIGroup(const std::string& name, int depth, IUIGroupHelper* helper) = 0;
    [[nodiscard]] int UIGroupCount() const { return static_cast<int>(GetAllUIGroups().size()); }
    [[nodiscard]] virtual bool HasUIGroup(std::string_view name) const = 0;
    /// Null for an unknown name.
    [[nodiscard]] virtual IUIGroup* GetUIGroup(std::string_view name) const = 0;
    [[nodiscard]] virtual std::vector<IUIGroup*> GetAllUIGroups() const = 0;

    [[nodiscard]] std::vector<IUIPanel*> GetAllLoadedUIPanels() const { return GetAllUIPanels(); }
    [[nodiscard]] virtual std::vector<int> GetAllLoadingUIPanelSerialIds() const = 0;
    [[nodiscard]] virtual bool IsLoadingUIPanel(int serialId) const = 0;
    [[nodiscard]] virtual bool IsLoadingUIPanel(std::string_view uiPanelAssetName) const = 0;
    [[nodiscard]] bool IsValidUIPanel(const IUIPanel* uiPanel) const {
        return uiPanel != nullptr && HasUIPanel(uiPanel->SerialId());
    }

    /// Returns the serial id, from 1. Empty names and an unknown group throw; later failures are events.
    /// An idle instance opens inside the call. `priority` is that of the load.
    virtual int OpenUIPanel(const std::string& uiPanelAssetName, std::string_view uiGroupName, int priority,
                            bool pauseCoveredUIPanel, const Base::UserData& userData) = 0;

    /// Closing one that is still loading raises nothing. Closing what is not open throws, except after a shutdown.
    virtual void CloseUIPanel(int serialId, const Base::UserData& userData) = 0;
    virtual void CloseUIPanel(IUIPanel* uiPanel, const Base::UserData& userData) = 0;
    virtual void CloseAllLoadedUIPanels(const Base::UserData& userData) = 0;
    virtual void CloseAllLoadingUIPanels() = 0;

    /// Brings it to the front of its group.
    virtual void RefocusUIPanel(IUIPanel* uiPanel, const Base::UserData& userData) = 0;

private:
    [[nodiscard]] std::string ErrorPrefix(std::string_view operation) const override {
        return std::string(operation) + ":";
    }
};

} // namespace ZellFramework

#pragma once

#include "base/UserData.h"

#include <string>
#include <vector>

namespace ZellFramework {

class IUIGroup;

/// A panel as the manager drives it. Opening: OnInit, OnEnter, OnDepthChanged, OnResume, OnReveal. Closing: OnCover and
/// OnPause, unless it is so already, then OnExit; and OnRecycle at the next tick. Any hook may open and close panels.
class IUIPanel {
public:
    virtual ~IUIPanel() = default;

    /// Of the current opening; 0 while recycled.
    [[nodiscard]] virtual int SerialId() const = 0;
    [[nodiscard]] virtual const std::string& UIPanelAssetName() const = 0;
    /// The instance that the panel is part of.
    [[nodiscard]] virtual Base::UserData Handle() const = 0;
    [[nodiscard]] virtual IUIGroup* UIGroup() const = 0;
    /// From 1 at the back.
    [[nodiscard]] virtual int DepthInUIGroup() const = 0;
    /// Whether the panels behind it in its group are paused.
    [[nodiscard]] virtual bool PauseCoveredUIPanel() const = 0;

    virtual void OnInit(int serialId, const std::string& uiPanelAssetName, IUIGroup* uiGroup, bool pauseCoveredUIPanel,
                        bool isNewInstance, const Base::UserData& userData) = 0;
    virtual void OnRecycle() = 0;
    virtual void OnEnter(const Base::UserData& userData) = 0;
    virtual void OnExit(bool isShutdown, const Base::UserData& userData) = 0;
    virtual void OnPause() = 0;
    virtual void OnResume() = 0;
    virtual void OnCover() = 0;
    virtual void OnReveal() = 0;
    virtual void OnRefocus(const Base::UserData& userData) = 0;
    virtual void OnUpdate(float elapseSeconds, float realElapseSeconds) = 0;
    virtual void OnDepthChanged(int uiGroupDepth, int depthInUIGroup) = 0;
};

/// The drawing side of a group.
class IUIGroupHelper {
public:
    virtual ~IUIGroupHelper() = default;
    virtual void SetDepth(int depth) = 0;
};

/// Makes and frees the instances that panels are part of.
class IUIPanelHelper {
public:
    virtual ~IUIPanelHelper() = default;
    /// Throws for an asset of the wrong kind.
    virtual Base::UserData InstantiateUIPanel(const Base::UserData& uiPanelAsset) = 0;
    /// Places the instance in the group and gives its panel; null when it cannot.
    virtual IUIPanel* CreateUIPanel(const Base::UserData& uiPanelInstance, IUIGroup& uiGroup,
                                    const Base::UserData& userData) = 0;
    /// Either may be none.
    virtual void ReleaseUIPanel(const Base::UserData& uiPanelAsset, const Base::UserData& uiPanelInstance) = 0;
};

/// Look-ups among open panels, from the front. One that is still loading is not open. An empty name throws.
class IUIPanelSet {
public:
    virtual ~IUIPanelSet() = default;

    [[nodiscard]] virtual std::vector<IUIPanel*> GetAllUIPanels() const = 0;

    [[nodiscard]] bool HasUIPanel(int serialId) const { return GetUIPanel(serialId) != nullptr; }
    [[nodiscard]] bool HasUIPanel(std::string_view uiPanelAssetName) const;
    /// Null when there is none.
    [[nodiscard]] IUIPanel* GetUIPanel(int serialId) const;
    [[nodiscard]] IUIPanel* GetUIPanel(std::string_view uiPanelAssetName) const;
    [[nodiscard]] std::vector<IUIPanel*> GetUIPanels(std::string_view uiPanelAssetName) const;

private:
    /// What begins the refusal of an empty name.
    [[nodiscard]] virtual std::string ErrorPrefix(std::string_view /*operation*/) const { return {}; }
    [[nodiscard]] std::vector<IUIPanel*> Named(std::string_view uiPanelAssetName, std::string_view operation) const;
};

/// A layer of panels. The front one is revealed and the rest are covered; those behind one that asks for it are paused.
class IUIGroup : public IUIPanelSet {
public:
    [[nodiscard]] virtual const std::string& Name() const = 0;
    /// A higher one is drawn in front.
    [[nodiscard]] virtual int Depth() const = 0;
    virtual void SetDepth(int depth) = 0;
    /// A paused group pauses and covers all its panels.
    [[nodiscard]] virtual bool Pause() const = 0;
    virtual void SetPause(bool pause) = 0;
    [[nodiscard]] virtual IUIGroupHelper* Helper() const = 0;

    [[nodiscard]] int UIPanelCount() const { return static_cast<int>(GetAllUIPanels().size()); }
    /// The front one; null when there is none.
    [[nodiscard]] IUIPanel* CurrentUIPanel() const;
};

} // namespace ZellFramework

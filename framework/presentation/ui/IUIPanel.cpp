/*
 * Builds the look-ups of a panel set on one virtual call, GetAllUIPanels. The searches filter the
 * list it returns, a copy of their own, and keep its order, so the first panel left is the
 * frontmost match.
 */
#include "framework/presentation/ui/IUIPanel.h"

#include "framework/core/Require.h"

#include <algorithm>

namespace ZellFramework {
namespace {

IUIPanel* FirstOf(const std::vector<IUIPanel*>& panels) {
    return panels.empty() ? nullptr : panels.front();
}

} // namespace

bool IUIPanelSet::HasUIPanel(std::string_view uiPanelAssetName) const {
    return !Named(uiPanelAssetName, "HasUIPanel").empty();
}

IUIPanel* IUIPanelSet::GetUIPanel(int serialId) const {
    std::vector<IUIPanel*> panels = GetAllUIPanels();
    std::erase_if(panels, [&](const IUIPanel* panel) { return panel->SerialId() != serialId; });
    return FirstOf(panels);
}

IUIPanel* IUIPanelSet::GetUIPanel(std::string_view uiPanelAssetName) const {
    return FirstOf(Named(uiPanelAssetName, "GetUIPanel"));
}

std::vector<IUIPanel*> IUIPanelSet::GetUIPanels(std::string_view uiPanelAssetName) const {
    return Named(uiPanelAssetName, "GetUIPanels");
}

// The operation's name only serves the error text: the UI manager puts "GetUIPanel:" in front of
// the message, while a set with the default ErrorPrefix puts nothing there.
std::vector<IUIPanel*> IUIPanelSet::Named(std::string_view uiPanelAssetName, std::string_view operation) const {
    Require(!uiPanelAssetName.empty(), "{0}界面资源名称为空", ErrorPrefix(operation));
    std::vector<IUIPanel*> panels = GetAllUIPanels();
    std::erase_if(panels, [&](const IUIPanel* panel) { return panel->UIPanelAssetName() != uiPanelAssetName; });
    return panels;
}

IUIPanel* IUIGroup::CurrentUIPanel() const {
    return FirstOf(GetAllUIPanels());
}

} // namespace ZellFramework

/*
 * Keeps one group's panels in a list from front to back and tells each what its place means for
 * it. Refresh walks the list, and the flags stored per panel make sure that cover and pause hooks
 * run only on a change. A hook may alter the group in the middle of a walk, so list changes and
 * refreshes count up m_Revision, and shared entries survive their removal.
 */
#include "framework/presentation/ui/UIGroup.h"

namespace ZellFramework {
namespace {

void SetCovered(UIPanelInfo& info, bool covered) {
    // The flag is stored before the hook runs, so a hook that leads back here with the same value
    // causes no second call.
    if (std::exchange(info.covered, covered) != covered && info.panel) {
        covered ? info.panel->OnCover() : info.panel->OnReveal();
    }
}

void SetPaused(UIPanelInfo& info, bool paused) {
    if (std::exchange(info.paused, paused) != paused && info.panel) {
        paused ? info.panel->OnPause() : info.panel->OnResume();
    }
}

} // namespace

UIGroup::UIGroup(std::string name, int depth, IUIGroupHelper& helper)
    : m_Name(std::move(name)), m_UIGroupHelper(&helper) {
    SetDepth(depth);
}

void UIGroup::SetDepth(int depth) {
    if (std::exchange(m_Depth, depth) != depth) {
        m_UIGroupHelper->SetDepth(depth);
        Refresh();
    }
}

void UIGroup::SetPause(bool pause) {
    if (std::exchange(m_Pause, pause) != pause) {
        Refresh();
    }
}

std::vector<IUIPanel*> UIGroup::GetAllUIPanels() const {
    std::vector<IUIPanel*> panels;
    for (const auto& info : m_Infos) {
        if (info->panel) {
            panels.push_back(info->panel);
        }
    }
    return panels;
}

void UIGroup::AddUIPanel(IUIPanel& panel, InstanceObject& instance) {
    m_Infos.insert(m_Infos.begin(), std::make_shared<UIPanelInfo>(&panel, &instance));
    ++m_Revision;
}

std::shared_ptr<UIPanelInfo> UIGroup::RemoveUIPanel(IUIPanel& panel) {
    const auto found = Find(panel);
    Require(found != m_Infos.end(), "无法找到UI界面ID是 '{0}' 的界面信息, UI界面资源名称是 '{1}'.", panel.SerialId(),
            panel.UIPanelAssetName());
    // A copy, since the hooks below may change m_Infos and leave the iterator invalid; for the
    // same reason the entry is erased by value.
    std::shared_ptr<UIPanelInfo> info = *found;
    if (std::exchange(info->closing, true)) {
        return nullptr;
    }
    SetCovered(*info, true);
    SetPaused(*info, true);
    std::erase(m_Infos, info);
    ++m_Revision;
    return info;
}

void UIGroup::RefocusUIPanel(IUIPanel& panel) {
    const auto found = Find(panel);
    Require(found != m_Infos.end(), "无法找到UI界面");
    // Refocusing C turns A, B, C into C, A, B; the others keep their order.
    std::rotate(m_Infos.begin(), found, std::next(found));
    ++m_Revision;
}

void UIGroup::Refresh() {
    // A hook that changes the group has it refreshed again, completely; going on here would undo that.
    const unsigned revision = ++m_Revision;
    const auto isCurrent = [&] { return revision == m_Revision; };

    bool pause = m_Pause;
    bool cover = false;
    for (std::size_t i = 0; i < m_Infos.size() && isCurrent(); ++i) {
        const std::shared_ptr<UIPanelInfo> info = m_Infos[i];
        if (info->closing || !info->panel) {
            continue;
        }
        const bool pausesThoseBehind = info->panel->PauseCoveredUIPanel();
        info->panel->OnDepthChanged(m_Depth, static_cast<int>(m_Infos.size() - i));
        // Resume goes before reveal, and cover before pause, so no panel is revealed while paused.
        // If B in A, B, C pauses those behind it, A is revealed, B is covered but runs on, and C
        // is covered and paused.
        if (!pause && isCurrent()) {
            SetPaused(*info, false);
        }
        if (isCurrent()) {
            SetCovered(*info, pause || cover);
        }
        if (pause && isCurrent()) {
            SetPaused(*info, true);
        }
        pause = pause || pausesThoseBehind;
        cover = true;
    }
}

void UIGroup::Update(float elapseSeconds, float realElapseSeconds) {
    // A copy, as OnUpdate may open or close panels: one opened now waits for the next tick, and
    // one closed now is skipped by its closing flag.
    m_Ticked = m_Infos;
    for (const auto& info : m_Ticked) {
        if (info->closing || !info->panel) {
            continue;
        }
        if (info->paused) {
            break;
        }
        info->panel->OnUpdate(elapseSeconds, realElapseSeconds);
    }
    m_Ticked.clear();
}

UIGroup::Infos::iterator UIGroup::Find(const IUIPanel& panel) {
    return std::ranges::find_if(m_Infos, [&](const auto& info) { return info->panel == &panel; });
}

} // namespace ZellFramework

/*
 * Keeps the list of live machines, ticks them in the order of creation and takes them down. Hooks
 * may create and destroy machines at any point, so no loop here holds an iterator into m_Fsms
 * while a hook runs.
 */
#include "framework/core/fsm/FsmManager.h"

#include "base/ReleaseLater.h"

#include <algorithm>

namespace ZellFramework {

void FsmManager::Update(float elapseSeconds, float realElapseSeconds) {
    m_Ticked.resize(m_Fsms.size());
    std::ranges::transform(m_Fsms, m_Ticked.begin(), [](const auto& fsm) { return fsm.get(); });
    // A machine destroyed during the tick is still in this copy. Its memory lasts until the end of
    // the frame and it has no current state, so its Update does nothing. One created during the
    // tick waits for the next.
    for (BaseFsm* fsm : m_Ticked) {
        fsm->Update(elapseSeconds, realElapseSeconds);
    }
}

void FsmManager::Shutdown() {
    // Takes the front afresh each time, because a hook may have removed other machines.
    while (!m_Fsms.empty()) {
        RemoveFsm(*m_Fsms.front());
    }
}

std::vector<BaseFsm*> FsmManager::GetAllFsms() const {
    std::vector<BaseFsm*> fsms;
    for (const auto& fsm : m_Fsms) {
        fsms.push_back(fsm.get());
    }
    return fsms;
}

bool FsmManager::RemoveFsm(BaseFsm& fsm) {
    const auto found = std::ranges::find_if(m_Fsms, [&](const auto& listed) { return listed.get() == &fsm; });
    if (found == m_Fsms.end()) {
        return false;
    }
    // Unlisted before its hooks run, since they may destroy it again.
    Base::ReleaseLater(std::move(*found));
    m_Fsms.erase(found);
    fsm.Shutdown();
    return true;
}

} // namespace ZellFramework

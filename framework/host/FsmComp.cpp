/*
 * Passes each operation on to the manager that OnCreate fetches, so none of them may be called
 * earlier.
 */
#include "framework/host/FsmComp.h"

#include "framework/core/ZellFacade.h"

namespace ZellStage::Runtime {

using namespace ZellFramework;

void FsmComp::OnCreate() {
    BaseComp::OnCreate();
    m_FsmManager = ZellFacade::GetManager<IFsmManager>();
    Require(m_FsmManager, "状态机管理器不存在");
}

std::vector<BaseFsm*> FsmComp::GetAllFsms() const {
    return m_FsmManager->GetAllFsms();
}

BaseFsm* FsmComp::AddFsm(Pooled<BaseFsm> fsm) {
    // Ownership moves on to the manager; the caller gets back only a plain pointer.
    return m_FsmManager->AddFsm(std::move(fsm));
}

bool FsmComp::RemoveFsm(BaseFsm& fsm) {
    return m_FsmManager->RemoveFsm(fsm);
}

} // namespace ZellStage::Runtime

/*
 * Runs the app's procedures as the states of one state machine, made by Initialize through the
 * given manager. The other calls forward to that machine, and Shutdown destroys it and forgets
 * both.
 */
#include "framework/core/procedure/ProcedureManager.h"

#include "framework/core/fsm/IFsmManager.h"

namespace ZellFramework {
namespace {

constexpr std::string_view kNoCurrentProcedure = "必须先实例化流程管理器的有限状态机";
constexpr std::string_view kNoProcedures = "You must initialize procedure first.";

} // namespace

void ProcedureManager::Shutdown() {
    // Without a machine there is nothing to destroy, so Shutdown also works before Initialize or
    // twice.
    if (m_ProcedureFsm) {
        m_FsmManager->DestroyFsm(m_ProcedureFsm);
    }
    m_ProcedureFsm = nullptr;
    m_FsmManager = nullptr;
}

void ProcedureManager::Initialize(IFsmManager* fsmManager,
                                  const std::vector<std::shared_ptr<BaseProcedure>>& procedures) {
    Require(fsmManager, "有限状态机为null");
    m_FsmManager = fsmManager;
    // On a first call m_ProcedureFsm is still empty while CreateFsm runs each OnInit, so a
    // procedure can't query or start others from there.
    m_ProcedureFsm = fsmManager->CreateFsm<IProcedureManager>(this, {procedures.begin(), procedures.end()});
}

BaseProcedure* ProcedureManager::CurrentProcedure() const {
    Require(m_ProcedureFsm, kNoCurrentProcedure);
    // The cast holds because Initialize accepts nothing but BaseProcedure states.
    return static_cast<BaseProcedure*>(m_ProcedureFsm->CurrentState());
}

float ProcedureManager::CurrentProcedureTime() const {
    Require(m_ProcedureFsm, kNoCurrentProcedure);
    return m_ProcedureFsm->CurrentStateTime();
}

void ProcedureManager::StartProcedure(Base::Type procedureType) {
    RequireInitialized();
    m_ProcedureFsm->Start(procedureType);
}

bool ProcedureManager::HasProcedure(Base::Type procedureType) const {
    Require(m_ProcedureFsm, kNoProcedures);
    return m_ProcedureFsm->HasState(procedureType);
}

BaseProcedure* ProcedureManager::GetProcedure(Base::Type procedureType) const {
    Require(m_ProcedureFsm, kNoProcedures);
    return static_cast<BaseProcedure*>(m_ProcedureFsm->GetState(procedureType));
}

void ProcedureManager::RequireInitialized() const {
    Require(m_ProcedureFsm, "必须先创建有限状态机");
}

} // namespace ZellFramework

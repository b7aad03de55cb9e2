/*
 * Declares the procedure manager, a thin front for one state machine that exists between
 * Initialize and Shutdown.
 */
#pragma once

#include "framework/core/BaseManager.h"
#include "framework/core/procedure/BaseProcedure.h"

namespace ZellFramework {

class ProcedureManager final : public BaseManager, public IProcedureManager {
public:
    [[nodiscard]] int Priority() const override { return 1; }
    /// The state-machine manager ticks the procedures.
    void Update(float, float) override {}
    void Shutdown() override;

    void Initialize(IFsmManager* fsmManager, const std::vector<std::shared_ptr<BaseProcedure>>& procedures) override;
    [[nodiscard]] BaseProcedure* CurrentProcedure() const override;
    [[nodiscard]] float CurrentProcedureTime() const override;
    void StartProcedure(Base::Type procedureType) override;
    [[nodiscard]] bool HasProcedure(Base::Type procedureType) const override;
    [[nodiscard]] BaseProcedure* GetProcedure(Base::Type procedureType) const override;
    void Pause() override { m_ProcedureFsm->Pause(); }
    void Resume() override { m_ProcedureFsm->Resume(); }

private:
    void RequireInitialized() const override;

    // Kept so that Shutdown can destroy the machine through the manager that created it.
    Base::Ref<IFsmManager> m_FsmManager;
    // Empty before Initialize and after Shutdown; the checks for initialization test this
    // reference.
    Base::Ref<ProcedureFsm> m_ProcedureFsm;
};

} // namespace ZellFramework

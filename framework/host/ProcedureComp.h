#pragma once

#include "framework/core/procedure/BaseProcedure.h"
#include "framework/host/BaseComp.h"

namespace ZellStage::Runtime {

/// Once every host component is ready, creates the procedures that its settings name and starts the entrance.
class ProcedureComp final : public BaseComp {
public:
    void DeclareFields(Base::Fields& fields) override;

    /// Throws until the procedures have been created, and is null until the end of that frame.
    [[nodiscard]] ZellFramework::BaseProcedure* CurrentProcedure() const {
        return m_ProcedureManager->CurrentProcedure();
    }
    void Pause() { m_ProcedureManager->Pause(); }
    void Resume() { m_ProcedureManager->Resume(); }

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    Engine::Routine StartProcedures();

    std::vector<std::string> m_AvailableProcedureTypeNames;
    std::string m_EntranceProcedureTypeName;
    Base::Ref<ZellFramework::IProcedureManager> m_ProcedureManager;
};

} // namespace ZellStage::Runtime

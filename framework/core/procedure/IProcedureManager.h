#pragma once

#include "framework/core/fsm/Fsm.h"

namespace ZellFramework {

class BaseProcedure;
class IFsmManager;

/// Keeps the procedure machine. Everything but Initialize throws until that has run.
class IProcedureManager {
public:
    virtual ~IProcedureManager() = default;

    /// Creates the machine, which runs each procedure's OnInit in order.
    virtual void Initialize(IFsmManager* fsmManager, const std::vector<std::shared_ptr<BaseProcedure>>& procedures) = 0;

    /// Null until one has been started.
    [[nodiscard]] virtual BaseProcedure* CurrentProcedure() const = 0;
    [[nodiscard]] virtual float CurrentProcedureTime() const = 0;

    virtual void StartProcedure(Base::Type procedureType) = 0;
    template <class Procedure>
    void StartProcedure() {
        StartProcedure(Base::Type::Of<Procedure>());
    }

    [[nodiscard]] virtual bool HasProcedure(Base::Type procedureType) const = 0;
    template <class Procedure>
    [[nodiscard]] bool HasProcedure() const {
        RequireInitialized();
        return HasProcedure(Base::Type::Of<Procedure>());
    }

    [[nodiscard]] virtual BaseProcedure* GetProcedure(Base::Type procedureType) const = 0;
    template <class Procedure>
    [[nodiscard]] Procedure* GetProcedure() const {
        RequireInitialized();
        return static_cast<Procedure*>(GetProcedure(Base::Type::Of<Procedure>()));
    }

    virtual void Pause() = 0;
    virtual void Resume() = 0;

protected:
    virtual void RequireInitialized() const = 0;
};

} // namespace ZellFramework

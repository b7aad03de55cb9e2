#pragma once

#include "framework/core/procedure/BaseProcedure.h"

namespace GM {

/// The router. With no next procedure stored it goes to the home page; otherwise to that procedure, the first time by
/// way of the start-up chain, which ends here again.
class TransferProcedure final : public ZellFramework::BaseProcedure {
public:
    void OnEnter() override;
};

} // namespace GM

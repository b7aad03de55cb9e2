#pragma once

#include "framework/core/procedure/BaseProcedure.h"

namespace GM {

/// The entrance: reads the configuration. One that cannot be read keeps the app here.
class LauncherProcedure final : public ZellFramework::BaseProcedure {
public:
    /// Chooses no resource variant, as is the case from the start.
    static void InitCurrentVariant();

    void OnEnter() override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
};

} // namespace GM

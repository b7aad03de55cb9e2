#pragma once

#include "framework/core/procedure/BaseProcedure.h"

namespace GM {

/// The entrance: reads the configuration. One that cannot be read keeps the app here.
class LauncherProcedure final : public ZellFramework::BaseProcedure {
public:
    void OnEnter() override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
};

} // namespace GM

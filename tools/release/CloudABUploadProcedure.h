#pragma once

#include "engine/scene/SceneObject.h"
#include "framework/core/procedure/BaseProcedure.h"

namespace GM {

/// The release scene's only procedure: reads the configuration and shows the operator's panel. See docs/releasing.md.
class CloudABUploadProcedure final : public ZellFramework::BaseProcedure {
public:
    void OnEnter() override;
    void OnLeave(bool isShutdown) override;

private:
    Base::Ref<Engine::SceneObject> m_ABUploadCloudPanel;
};

} // namespace GM

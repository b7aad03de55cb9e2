#pragma once

#include "framework/core/fsm/IFsmManager.h"
#include "framework/host/BaseComp.h"

namespace ZellStage::Runtime {

/// The app's door to the state machines; IFsmManager has the operations.
class FsmComp final : public BaseComp, public ZellFramework::IFsmManager {
public:
    [[nodiscard]] std::vector<ZellFramework::BaseFsm*> GetAllFsms() const override;
    ZellFramework::BaseFsm* AddFsm(ZellFramework::Pooled<ZellFramework::BaseFsm> fsm) override;
    bool RemoveFsm(ZellFramework::BaseFsm& fsm) override;

protected:
    void OnCreate() override;

private:
    Base::Ref<IFsmManager> m_FsmManager;
};

} // namespace ZellStage::Runtime

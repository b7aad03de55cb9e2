#pragma once

#include "framework/core/BaseManager.h"
#include "framework/core/fsm/IFsmManager.h"

namespace ZellFramework {

class FsmManager final : public BaseManager, public IFsmManager {
public:
    [[nodiscard]] int Priority() const override { return 5; }
    void Update(float elapseSeconds, float realElapseSeconds) override;
    void Shutdown() override;

    [[nodiscard]] std::vector<BaseFsm*> GetAllFsms() const override;
    BaseFsm* AddFsm(Pooled<BaseFsm> fsm) override { return m_Fsms.emplace_back(std::move(fsm)).get(); }
    bool RemoveFsm(BaseFsm& fsm) override;

private:
    std::vector<Pooled<BaseFsm>> m_Fsms;
    std::vector<BaseFsm*> m_Ticked; ///< A copy for the tick, during which states create and destroy machines.
};

} // namespace ZellFramework

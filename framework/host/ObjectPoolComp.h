/*
 * Declares a host component that is itself an IObjectPoolManager, so code written against the
 * interface can be given either this or the real manager.
 */
#pragma once

#include "framework/core/objectpool/IObjectPoolManager.h"
#include "framework/host/BaseComp.h"

namespace ZellStage::Runtime {

/// The app's door to the object pools; IObjectPoolManager has the operations.
class ObjectPoolComp final : public BaseComp, public ZellFramework::IObjectPoolManager {
public:
    [[nodiscard]] std::vector<ZellFramework::BaseObjectPool*> GetObjectPools(const Condition& condition) const override;
    void Release() override;
    // FacadeComp calls this when memory runs short.
    void ReleaseAllUnused() override;
    // Takes the pool over; the returned pointer does not own it.
    ZellFramework::BaseObjectPool* AddObjectPool(std::unique_ptr<ZellFramework::BaseObjectPool> pool) override;
    bool RemoveObjectPool(ZellFramework::BaseObjectPool& pool) override;

protected:
    void OnCreate() override;

private:
    // Empty until OnCreate has run.
    Base::Ref<IObjectPoolManager> m_ObjectPoolManager;
};

} // namespace ZellStage::Runtime

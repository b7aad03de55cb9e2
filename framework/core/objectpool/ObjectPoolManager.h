/*
 * Declares the manager that owns the object pools and drives them from its own Update and
 * Shutdown.
 */
#pragma once

#include "framework/core/BaseManager.h"
#include "framework/core/objectpool/IObjectPoolManager.h"

namespace ZellFramework {

class ObjectPoolManager final : public BaseManager, public IObjectPoolManager {
public:
    [[nodiscard]] int Priority() const override { return 10; }
    void Update(float elapseSeconds, float realElapseSeconds) override;
    void Shutdown() override;

    [[nodiscard]] std::vector<BaseObjectPool*> GetObjectPools(const Condition& condition) const override;
    void Release() override;
    void ReleaseAllUnused() override;
    BaseObjectPool* AddObjectPool(std::unique_ptr<BaseObjectPool> pool) override;
    bool RemoveObjectPool(BaseObjectPool& pool) override;

private:
    // In order of adding. Each pool has its own allocation, so pointers to it survive growth of
    // the vector.
    std::vector<std::unique_ptr<BaseObjectPool>> m_ObjectPools;
};

} // namespace ZellFramework

/*
 * Owns the object pools, ticks them and passes release requests on to them. A pool is listed by
 * AddObjectPool and leaves through RemoveObjectPool, which Shutdown also uses until the list is
 * empty. Pointers given out don't own their pool.
 */
#include "framework/core/objectpool/ObjectPoolManager.h"

#include "base/ReleaseLater.h"

namespace ZellFramework {

void ObjectPoolManager::Update(float elapseSeconds, float realElapseSeconds) {
    for (std::size_t i = 0; i < m_ObjectPools.size(); ++i) { // NOLINT(modernize-loop-convert): a release may change it
        m_ObjectPools[i]->Update(elapseSeconds, realElapseSeconds);
    }
}

void ObjectPoolManager::Shutdown() {
    while (!m_ObjectPools.empty()) {
        RemoveObjectPool(*m_ObjectPools.front());
    }
}

std::vector<BaseObjectPool*> ObjectPoolManager::GetObjectPools(const Condition& condition) const {
    Require(condition, "检查的条件无效");
    std::vector<BaseObjectPool*> pools;
    for (const auto& pool : m_ObjectPools) {
        if (condition(*pool)) {
            pools.push_back(pool.get());
        }
    }
    return pools;
}

void ObjectPoolManager::Release() {
    for (BaseObjectPool* pool : GetAllObjectPools(true)) {
        // Each pool works out its own excess, so one below capacity drops just its expired
        // objects.
        pool->Release();
    }
}

void ObjectPoolManager::ReleaseAllUnused() {
    for (BaseObjectPool* pool : GetAllObjectPools(true)) {
        pool->ReleaseAllUnused();
    }
}

BaseObjectPool* ObjectPoolManager::AddObjectPool(std::unique_ptr<BaseObjectPool> pool) {
    // Type and name together form the key, so pools of different types may share a name.
    Require(!HasObjectPool(pool->ObjectType(), pool->Name()), "已经存在同名同类型对象池 '{0}'", pool->FullName());
    return m_ObjectPools.emplace_back(std::move(pool)).get();
}

bool ObjectPoolManager::RemoveObjectPool(BaseObjectPool& pool) {
    const auto found = std::ranges::find_if(m_ObjectPools, [&](const auto& listed) { return listed.get() == &pool; });
    if (found == m_ObjectPools.end()) {
        return false;
    }
    // Ownership is handed on, since the pool is still used below. It is unlisted before its
    // Shutdown, whose hooks may change the list and invalidate the iterator.
    Base::ReleaseLater(std::move(*found));
    m_ObjectPools.erase(found);
    pool.Shutdown();
    return true;
}

} // namespace ZellFramework

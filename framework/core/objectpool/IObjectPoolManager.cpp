/*
 * Implements the lookups, checks and run-time typed creation of object pools on top of the virtual
 * GetObjectPools, AddObjectPool and RemoveObjectPool. Lookups by type and name become a condition,
 * and the first pool that meets it is the result.
 */
#include "framework/core/objectpool/IObjectPoolManager.h"

namespace ZellFramework {

// The pool's static type is IObjectPool<BaseObject>, whatever objectType is. GetObjectPool<T> for
// a more derived T would therefore give null for it, since its dynamic_cast fails; the overload
// that takes a type value does find it.
IObjectPool<BaseObject>* IObjectPoolManager::CreateObjectPool(Base::Type objectType, bool allowMultiSpawn,
                                                              const ObjectPoolSettings& settings) {
    Require(objectType, "类型为null");
    Require(objectType.DerivesFrom<BaseObject>(), "类型 '{0}' 无效", objectType);
    auto pool = std::make_unique<IObjectPool<BaseObject>>(allowMultiSpawn, settings, objectType);
    // The cast relies on AddObjectPool returning the very pool it was given.
    return static_cast<IObjectPool<BaseObject>*>(AddObjectPool(std::move(pool)));
}

std::vector<BaseObjectPool*> IObjectPoolManager::GetAllObjectPools(bool sort) const {
    std::vector<BaseObjectPool*> pools = GetObjectPools([](const BaseObjectPool&) { return true; });
    if (sort) {
        // Stable, so pools of equal priority stay in the order of creation: priorities 5, 0, 5
        // come out as the second, the first and the third.
        std::ranges::stable_sort(pools, {}, &BaseObjectPool::Priority);
    }
    return pools;
}

bool IObjectPoolManager::HasObjectPool(Base::Type objectType, std::string_view name) const {
    Require(objectType, "要检查的对象类型为null");
    return GetObjectPool(objectType, name) != nullptr;
}

// Collects all the matches and then takes the first, so with several matches the order of
// GetObjectPools decides.
BaseObjectPool* IObjectPoolManager::GetObjectPool(const Condition& condition) const {
    const std::vector<BaseObjectPool*> pools = GetObjectPools(condition);
    return pools.empty() ? nullptr : pools.front();
}

BaseObjectPool* IObjectPoolManager::GetObjectPool(Base::Type objectType, std::string_view name) const {
    Require(objectType, "要获取的对象类型为null");
    Require(objectType.DerivesFrom<BaseObject>(), "类型 '{0}' 无效", objectType);
    // Compares the type exactly; a pool of a derived object type does not match its base.
    return GetObjectPool(
        [&](const BaseObjectPool& pool) { return pool.ObjectType() == objectType && pool.Name() == name; });
}

bool IObjectPoolManager::DestroyObjectPool(BaseObjectPool* pool) {
    Require(pool, "要销毁的对象池为null");
    return RemoveObjectPool(*pool);
}

bool IObjectPoolManager::DestroyObjectPool(Base::Type objectType, std::string_view name) {
    Require(objectType, "销毁类型为null");
    BaseObjectPool* pool = GetObjectPool(objectType, name);
    // An unknown type and name give false, while an invalid type fails in the checks before this.
    return pool != nullptr && RemoveObjectPool(*pool);
}

} // namespace ZellFramework

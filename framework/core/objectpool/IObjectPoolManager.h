#pragma once

#include "framework/core/objectpool/ObjectPool.h"

namespace ZellFramework {

/// Owns every object pool, under its object type and its name, and ticks them. Main thread only.
///
///     m_Pool = pools.CreateMultiSpawnObjectPool<AssetObject>({.name = "Asset Pool", .capacity = 16});
class IObjectPoolManager {
public:
    using Condition = std::function<bool(const BaseObjectPool&)>;

    virtual ~IObjectPoolManager() = default;

    /// An object of a single-spawn pool has one user at a time; one of a multi-spawn pool has any number.
    template <class T>
    IObjectPool<T>* CreateSingleSpawnObjectPool(const ObjectPoolSettings& settings = {}) {
        return static_cast<IObjectPool<T>*>(AddObjectPool(std::make_unique<IObjectPool<T>>(false, settings)));
    }
    template <class T>
    IObjectPool<T>* CreateMultiSpawnObjectPool(const ObjectPoolSettings& settings = {}) {
        return static_cast<IObjectPool<T>*>(AddObjectPool(std::make_unique<IObjectPool<T>>(true, settings)));
    }
    /// For a type that is known only at run time. Find such a pool again by that type value.
    IObjectPool<BaseObject>* CreateSingleSpawnObjectPool(Base::Type objectType,
                                                         const ObjectPoolSettings& settings = {}) {
        return CreateObjectPool(objectType, false, settings);
    }
    IObjectPool<BaseObject>* CreateMultiSpawnObjectPool(Base::Type objectType,
                                                        const ObjectPoolSettings& settings = {}) {
        return CreateObjectPool(objectType, true, settings);
    }

    [[nodiscard]] int Count() const { return static_cast<int>(GetAllObjectPools().size()); }
    /// In the order of creation, or with `sort` by ascending priority.
    [[nodiscard]] std::vector<BaseObjectPool*> GetAllObjectPools(bool sort = false) const;
    [[nodiscard]] virtual std::vector<BaseObjectPool*> GetObjectPools(const Condition& condition) const = 0;

    [[nodiscard]] bool HasObjectPool(const Condition& condition) const { return GetObjectPool(condition) != nullptr; }
    [[nodiscard]] bool HasObjectPool(Base::Type objectType, std::string_view name = {}) const;
    template <class T>
    [[nodiscard]] bool HasObjectPool(std::string_view name = {}) const {
        return HasObjectPool(Base::Type::Of<T>(), name);
    }

    /// Null when there is none.
    [[nodiscard]] BaseObjectPool* GetObjectPool(const Condition& condition) const;
    [[nodiscard]] BaseObjectPool* GetObjectPool(Base::Type objectType, std::string_view name = {}) const;
    template <class T>
    [[nodiscard]] IObjectPool<T>* GetObjectPool(std::string_view name = {}) const {
        return dynamic_cast<IObjectPool<T>*>(GetObjectPool(Base::Type::Of<T>(), name));
    }

    /// Releases all its objects, in use or not. False when there was no such pool.
    bool DestroyObjectPool(BaseObjectPool* pool);
    bool DestroyObjectPool(Base::Type objectType, std::string_view name = {});
    template <class T>
    bool DestroyObjectPool(std::string_view name = {}) {
        return DestroyObjectPool(Base::Type::Of<T>(), name);
    }

    /// The operation of the same name on every pool, lowest priority first.
    virtual void Release() = 0;
    virtual void ReleaseAllUnused() = 0;

    /// What creating and destroying are made of.
    virtual BaseObjectPool* AddObjectPool(std::unique_ptr<BaseObjectPool> pool) = 0;
    virtual bool RemoveObjectPool(BaseObjectPool& pool) = 0;

private:
    IObjectPool<BaseObject>* CreateObjectPool(Base::Type objectType, bool allowMultiSpawn,
                                              const ObjectPoolSettings& settings);
};

} // namespace ZellFramework

#include "framework/presentation/common/InstanceObject.h"

namespace ZellFramework {

InstanceObject& InstanceObject::Create(Pool& pool, const std::string& assetName, const Base::UserData& asset,
                                       const Instantiate& instantiate, const Free& free) {
    Pooled<InstanceObject> object = ReferencePool::Acquire<InstanceObject>();
    try {
        object->Initialize(assetName, instantiate(asset));
    } catch (...) {
        free(asset, nullptr);
        throw;
    }
    object->m_Asset = asset;
    object->m_Free = free;
    InstanceObject& registered = *object;
    pool.Register(std::move(object), true);
    return registered;
}

void InstanceObject::Discard(Pool& pool, const Base::Ref<InstanceObject>& object) {
    if (object) {
        pool.Unspawn(object);
    }
    // Unspawning may have released it already, for capacity.
    if (object) {
        pool.ReleaseObject(object);
    }
}

void InstanceObject::Release(bool isShutdown) {
    // At a shutdown the resource manager has gone first, and its assets with it.
    m_Free(isShutdown ? nullptr : m_Asset, Target());
}

void InstanceObject::Clear() {
    BaseObject::Clear();
    m_Asset = nullptr;
    m_Free = nullptr;
}

} // namespace ZellFramework

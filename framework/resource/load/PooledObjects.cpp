/*
 * Keeps loaded assets and opened resources alive for as long as something depends on them.
 * Creating an asset raises the dependant count of the assets it needs and links its resource to
 * theirs. Releasing it lowers those counts and gives back its hand-out of the resource, so that
 * the resource can follow. At shutdown the counts are ignored and only the helper's release runs,
 * which allows any order.
 */
#include "framework/resource/load/PooledObjects.h"

#include "framework/core/Require.h"

#include <algorithm>
#include <set>

namespace ZellFramework {

void LoadPools::Unspawn(AssetObject* asset) const {
    if (asset != nullptr && assets) {
        assets->Unspawn(asset->Target());
    }
}

void LoadPools::Unspawn(ResourceObject* resource) const {
    if (resource != nullptr && resources) {
        resources->Unspawn(resource->Target());
    }
}

Pooled<ResourceObject> ResourceObject::Create(const std::string& name, const Base::UserData& resource,
                                              const LoadPools& pools) {
    Pooled<ResourceObject> object = ReferencePool::Acquire<ResourceObject>();
    object->Initialize(name, resource);
    object->m_Pools = pools;
    return object;
}

void ResourceObject::AddDependencyResource(ResourceObject& dependency) {
    const auto isKnown = [&](const Base::Ref<ResourceObject>& known) { return known.Get() == &dependency; };
    // A dependency is counted once however many assets lead to it, matching the single decrement
    // in Release. Reaches includes its starting point, so a resource never depends on itself. If A
    // already depends on B, adding A to B is ignored, because A reaches B.
    if (std::ranges::none_of(m_DependencyResources, isKnown) && !dependency.Reaches(*this)) {
        m_DependencyResources.emplace_back(&dependency);
        ++dependency.m_DependantCount;
    }
}

bool ResourceObject::Reaches(const ResourceObject& other) const {
    std::set<const ResourceObject*> seen;
    for (std::vector<const ResourceObject*> pending{this}; !pending.empty();) {
        const ResourceObject* next = pending.back();
        pending.pop_back();
        // Resources reached by several paths are expanded once, and empty references are skipped.
        if (next != nullptr && seen.insert(next).second) {
            pending.insert(pending.end(), next->m_DependencyResources.begin(), next->m_DependencyResources.end());
        }
    }
    return seen.contains(&other);
}

void ResourceObject::Release(bool isShutdown) {
    if (!isShutdown) {
        // Checked before any count is lowered, so a refused release leaves the dependencies as
        // they were.
        Require(m_DependantCount == 0, "资源对象 '{0}' 仍被 '{1}' 个其他资源所依赖着", Name(), m_DependantCount);
        for (const Base::Ref<ResourceObject>& dependency : m_DependencyResources) {
            --dependency->m_DependantCount;
        }
    }
    if (m_Pools.helper) {
        m_Pools.helper->Release(Target());
    }
}

Pooled<AssetObject> AssetObject::Create(const std::string& name, const Base::UserData& asset,
                                        std::vector<Base::Ref<AssetObject>> dependencies, ResourceObject& resource,
                                        const LoadPools& pools) {
    Pooled<AssetObject> object = ReferencePool::Acquire<AssetObject>();
    object->Initialize(name, asset);
    object->m_Pools = pools;
    object->m_Resource = &resource;
    object->m_DependencyAssets = std::move(dependencies);
    for (const Base::Ref<AssetObject>& dependency : object->m_DependencyAssets) {
        ++dependency->m_DependantCount;
        // This link outlives the asset: it is undone only when the resource itself is released.
        resource.AddDependencyResource(*dependency->m_Resource);
    }
    return object;
}

void AssetObject::OnUnspawn() {
    for (AssetObject* dependency : m_DependencyAssets) {
        m_Pools.Unspawn(dependency);
    }
}

void AssetObject::Release(bool isShutdown) {
    if (!isShutdown) {
        Require(m_DependantCount == 0, "Asset target '{0}' reference count is '{1}' larger than 0.", Name(),
                m_DependantCount);
        for (const Base::Ref<AssetObject>& dependency : m_DependencyAssets) {
            --dependency->m_DependantCount;
        }
        // Given back here and not in OnUnspawn, so an asset that lies unused in the pool still
        // keeps its resource open.
        m_Pools.Unspawn(m_Resource.Get());
    }
    if (m_Pools.helper) {
        m_Pools.helper->Release(Target());
    }
}

} // namespace ZellFramework

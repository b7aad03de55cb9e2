#pragma once

#include "framework/core/objectpool/ObjectPool.h"
#include "framework/resource/manager/IResourceHelper.h"

namespace ZellFramework {

class AssetObject;
class ResourceObject;

/// Where loaded things are kept. The pools are shut down after the resource manager, so their objects hold only this.
struct LoadPools {
    Base::Ref<IObjectPool<AssetObject>> assets;
    Base::Ref<IObjectPool<ResourceObject>> resources;
    Base::Ref<IResourceHelper> helper;

    /// Takes one hand-out back, if the object and its pool are still there.
    void Unspawn(AssetObject* asset) const;
    void Unspawn(ResourceObject* resource) const;
};

/// An opened resource. It is handed out once for each pooled asset that came from it, and stays while the assets of
/// another opened resource depend on it.
class ResourceObject final : public BaseObject {
public:
    [[nodiscard]] static Pooled<ResourceObject> Create(const std::string& name, const Base::UserData& resource,
                                                       const LoadPools& pools);

    /// Ignored where it would close a circle, in which neither could ever be released.
    void AddDependencyResource(ResourceObject& dependency);

    [[nodiscard]] bool CustomCanReleaseFlag() const override { return m_DependantCount == 0; }
    void Release(bool isShutdown) override;
    void Clear() override { *this = {}; }

private:
    [[nodiscard]] bool Reaches(const ResourceObject& other) const;

    LoadPools m_Pools;
    std::vector<Base::Ref<ResourceObject>> m_DependencyResources;
    int m_DependantCount = 0;
};

/// A loaded asset. Each hand-out of it includes one of each dependency, and it stays while a pooled asset depends on
/// it.
class AssetObject final : public BaseObject {
public:
    /// Takes over one hand-out of `resource`.
    [[nodiscard]] static Pooled<AssetObject> Create(const std::string& name, const Base::UserData& asset,
                                                    std::vector<Base::Ref<AssetObject>> dependencies,
                                                    ResourceObject& resource, const LoadPools& pools);

    [[nodiscard]] bool CustomCanReleaseFlag() const override { return m_DependantCount == 0; }
    void OnUnspawn() override;
    void Release(bool isShutdown) override;
    void Clear() override { *this = {}; }

private:
    LoadPools m_Pools;
    std::vector<Base::Ref<AssetObject>> m_DependencyAssets;
    Base::Ref<ResourceObject> m_Resource;
    int m_DependantCount = 0;
};

} // namespace ZellFramework

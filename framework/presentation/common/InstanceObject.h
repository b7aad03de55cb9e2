#pragma once

#include "base/Delegate.h"
#include "framework/core/objectpool/ObjectPool.h"

namespace ZellFramework {

/// A pooled instance of a panel or an entity, named after the asset that it was made from and holds on to.
class InstanceObject final : public BaseObject {
public:
    using Pool = IObjectPool<InstanceObject>;
    using Instantiate = Base::Delegate<Base::UserData(const Base::UserData& asset)>;
    using Free = Base::Delegate<void(const Base::UserData& asset, const Base::UserData& instance)>;

    /// Makes an instance of a loaded asset and enters it in the pool, spawned. When that throws, the asset is freed.
    static InstanceObject& Create(Pool& pool, const std::string& assetName, const Base::UserData& asset,
                                  const Instantiate& instantiate, const Free& free);

    /// Takes back an instance that failed to appear, and frees it: what state it is in is anyone's guess.
    static void Discard(Pool& pool, const Base::Ref<InstanceObject>& object);

    void Release(bool isShutdown) override;
    void Clear() override;

private:
    Base::UserData m_Asset;
    Free m_Free;
};

} // namespace ZellFramework

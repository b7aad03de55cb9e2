#pragma once

namespace ZellFramework {

class BaseObjectPool;

/// Whatever keeps idle panels or entities in a pool. The settings are the pool's own: BaseObjectPool describes them.
class InstancePoolOwner {
public:
    virtual ~InstancePoolOwner() = default;

    [[nodiscard]] virtual BaseObjectPool& InstancePool() const = 0;

    [[nodiscard]] float InstanceAutoReleaseInterval() const;
    void SetInstanceAutoReleaseInterval(float seconds);
    [[nodiscard]] int InstanceCapacity() const;
    void SetInstanceCapacity(int capacity);
    [[nodiscard]] float InstanceExpireTime() const;
    void SetInstanceExpireTime(float seconds);
    [[nodiscard]] int InstancePriority() const;
    void SetInstancePriority(int priority);
};

} // namespace ZellFramework

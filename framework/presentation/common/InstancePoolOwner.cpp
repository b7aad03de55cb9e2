#include "framework/presentation/common/InstancePoolOwner.h"

#include "framework/core/objectpool/ObjectPool.h"

namespace ZellFramework {

float InstancePoolOwner::InstanceAutoReleaseInterval() const {
    return InstancePool().AutoReleaseInterval();
}

void InstancePoolOwner::SetInstanceAutoReleaseInterval(float seconds) {
    InstancePool().SetAutoReleaseInterval(seconds);
}

int InstancePoolOwner::InstanceCapacity() const {
    return InstancePool().Capacity();
}

void InstancePoolOwner::SetInstanceCapacity(int capacity) {
    InstancePool().SetCapacity(capacity);
}

float InstancePoolOwner::InstanceExpireTime() const {
    return InstancePool().ExpireTime();
}

void InstancePoolOwner::SetInstanceExpireTime(float seconds) {
    InstancePool().SetExpireTime(seconds);
}

int InstancePoolOwner::InstancePriority() const {
    return InstancePool().Priority();
}

void InstancePoolOwner::SetInstancePriority(int priority) {
    InstancePool().SetPriority(priority);
}

} // namespace ZellFramework

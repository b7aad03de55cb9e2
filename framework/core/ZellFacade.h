#pragma once

#include "base/Type.h"
#include "framework/core/BaseManager.h"

/// Owns the managers: creates each on first request, ticks them by priority and shuts them down. Main thread only.
namespace ZellFramework::ZellFacade {

/// The one manager of that concrete, registered type.
BaseManager& GetManager(Base::Type managerType);

/// The registered class that is named like the interface, without its leading "I".
[[nodiscard]] Base::Type ManagerTypeOf(Base::Type interfaceType, bool isInterface);

/// The one manager behind an interface; null only if the class of that name does not implement it.
/// Keep the result in a Base::Ref: a restart replaces every manager.
template <class Interface>
Interface* GetManager() {
    const Base::Type type = ManagerTypeOf(Base::Type::Of<Interface>(), std::is_abstract_v<Interface>);
    return dynamic_cast<Interface*>(&GetManager(type));
}

/// Ticks every manager, highest priority first. An exception ends the tick.
void Update(float elapseSeconds, float realElapseSeconds);

/// Shuts every manager down, lowest priority first, then empties the reference pool and removes the log helper.
/// The managers' memory goes at the next Base::FlushReleases.
void Shutdown();

} // namespace ZellFramework::ZellFacade

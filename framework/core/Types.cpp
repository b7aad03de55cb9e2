/*
 * Enters the four core managers in the type registry with one call, which is why it includes all
 * their headers.
 */
#include "framework/core/Types.h"

#include "framework/core/event/EventManager.h"
#include "framework/core/fsm/FsmManager.h"
#include "framework/core/objectpool/ObjectPoolManager.h"
#include "framework/core/procedure/ProcedureManager.h"

namespace ZellFramework {

void RegisterCoreTypes() {
    Base::TypeRegistry::Register<EventManager, FsmManager, ObjectPoolManager, ProcedureManager>();
}

} // namespace ZellFramework

/*
 * Fills the type registry with the host components and the default helpers, after the core has
 * registered its own types, so one call covers both layers.
 */
#include "framework/host/Types.h"

#include "framework/core/Types.h"
#include "framework/host/EventComp.h"
#include "framework/host/FacadeComp.h"
#include "framework/host/FsmComp.h"
#include "framework/host/ObjectPoolComp.h"
#include "framework/host/ProcedureComp.h"
#include "framework/host/ReferencePoolComp.h"
#include "framework/host/helpers/DefaultCompressionHelper.h"
#include "framework/host/helpers/DefaultLogHelper.h"
#include "framework/host/helpers/DefaultVersionHelper.h"
#include "framework/host/helpers/JsonHelpers.h"

namespace ZellStage::Runtime {

void RegisterHostTypes() {
    ZellFramework::RegisterCoreTypes();
    Base::TypeRegistry::Register<FacadeComp, EventComp, FsmComp, ObjectPoolComp, ProcedureComp, ReferencePoolComp>();
    // Both JSON helpers are registered side by side; nothing here chooses between them.
    Base::TypeRegistry::Register<DefaultCompressionHelper, DefaultJsonHelper, DefaultLogHelper, DefaultVersionHelper,
                                 GeneralJsonHelper>();
}

} // namespace ZellStage::Runtime

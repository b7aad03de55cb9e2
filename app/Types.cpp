/*
 * Gathers the registration functions of the engine, the framework, the app and its tools into one
 * call. App's constructor makes that call before it mounts assets or loads a scene, so the types
 * are known by the time content names them.
 */
#include "app/Types.h"

#include "app/battle/Types.h"
#include "app/drum/Types.h"
#include "app/shell/procedures/Types.h"
#include "app/shell/services/Types.h"
#include "app/ui/Types.h"
#include "engine/Types.h"
#include "framework/host/Types.h"
#include "framework/presentation/host/Types.h"
#include "framework/resource/host/Types.h"
#include "tools/release/Types.h"
#include "tools/testscenes/Types.h"

namespace GM {

void RegisterAllTypes() {
    Engine::RegisterTypes();
    ZellStage::Runtime::RegisterHostTypes();
    ZellStage::Runtime::RegisterResourceHostTypes();
    ZellStage::Runtime::RegisterPresentationHostTypes();
    RegisterServiceTypes();
    RegisterUITypes();
    RegisterProcedureTypes();
    RegisterDrumTypes();
    RegisterBattleTypes();
    RegisterReleaseTypes();
    RegisterTestSceneTypes();
}

} // namespace GM

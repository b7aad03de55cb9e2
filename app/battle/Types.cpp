/*
 * Enters the battle's classes in the type registry, where scenes, templates and timelines find
 * them by name. RegisterAllTypes calls it after the engine's and the framework's own
 * registrations.
 */
#include "app/battle/Types.h"

#include "app/battle/XJBattleProcedure.h"
#include "app/battle/panels/BattlePanel.h"
#include "app/battle/panels/EndPanel.h"
#include "app/battle/panels/HotspotPanel.h"
#include "app/battle/panels/SituationPanel.h"
#include "app/battle/panels/StartPanel.h"
#include "app/battle/scene/BaseBattleController.h"
#include "app/battle/scene/SignsClearOfCaptions.h"
#include "app/battle/scene/UIVirtualTouchZone.h"
#include "app/battle/timeline/SituationTLManager.h"
#include "app/battle/timeline/TimeMachineTrack.h"

namespace GM {

void RegisterBattleTypes() {
    using Base::TypeRegistry;
    namespace Timelines = ZellFramework::TimelineExtensions;
    // The procedure's states are not listed, since CreateUnitStates builds them directly from
    // their C++ types.
    TypeRegistry::Register<XJBattleProcedure, StartPanel, SituationPanel, EndPanel, BattlePanel, HotspotPanel>();
    // The two track types belong to the framework's namespace, but are registered along with the
    // battle that has their headers.
    TypeRegistry::Register<SituationTLManager, Timelines::TimeMachineTrack, Timelines::TimelineConditional>();
    TypeRegistry::Register<GuangHuaPuBattleController, JiaoshanpuBattleController, XiangRiverBattleController,
                           XiangZhanBattleController, XinXuBattleController>();
    TypeRegistry::Register<CEventPoint, UIVirtualTouchZone, UICanvasControllerInput, SignsClearOfCaptions>();
}

} // namespace GM

#include "app/battle/Types.h"

#include "app/battle/timeline/SituationTLManager.h"
#include "app/battle/timeline/TimeMachineTrack.h"

namespace GM {

void RegisterBattleTypes() {
    namespace Timelines = ZellFramework::TimelineExtensions;
    Base::TypeRegistry::Register<SituationTLManager, Timelines::TimeMachineTrack, Timelines::TimelineConditional>();
}

} // namespace GM

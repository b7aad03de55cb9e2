/*
 * Logs the owner's name and the state's type name each time a drum state is entered.
 */
#include "app/drum/model/DrumStates.h"

#include "app/drum/model/DrumEntities.h"
#include "app/shell/services/GameFacade.h"

namespace GM {

void BaseDrumState::OnEnter() {
    ZellDebug::Log("实体{0}进入状态 {1}", performFsm->Owner()->Name(), GetType().Name());
}

} // namespace GM

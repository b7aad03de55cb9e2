/*
 * Picks the next state from the entries in the state machine's data, as soon as it is entered. The
 * first test that holds decides, so the order matters: a loaded base goes before a finished check.
 */
#include "app/shell/procedures/TransferProcedure.h"

#include "app/shell/procedures/HomeWebProcedure.h"
#include "app/shell/procedures/startup/ResourceProcedures.h"
#include "app/shell/procedures/startup/UpdateResourcesProcedure.h"
#include "app/shell/services/EscapeKeyListener.h"
#include "app/shell/services/GMConstant.h"
#include "app/shell/services/GameFacade.h"

namespace GM {

using namespace GMConstant;

void TransferProcedure::OnEnter() {
    ZellDebug::Log("Pro >> Transfer...");
    // After a failure the start-up chain only waits, and the back key is then the one way out.
    EscapeKeyListener::SetListening(true);
    if (!performFsm->HasData(FsmData_NextProcedure)) {
        ChangeState<HomeWebProcedure>();
    } else if (performFsm->HasData(FsmData_HasLoadBaseRes)) {
        ChangeState(performFsm->GetValue<ZellFramework::VarType>(FsmData_NextProcedure));
    } else if (performFsm->HasData(FsmData_HasCheckRes)) {
        // The resources have been checked but the base is not loaded, so the chain is joined at
        // its update step.
        ChangeState<UpdateResourcesProcedure>();
    } else {
        // Nothing is checked yet: the whole chain runs, with 'Base' as the one group to update.
        const std::vector<std::string> groups = {"Base"};
        performFsm->SetData<VarGroupList>(FsmData_UpdateResGroupList,
                                          std::make_shared<std::vector<std::string>>(groups));
        ChangeState<SplashProcedure>();
    }
}

} // namespace GM

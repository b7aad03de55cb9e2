/*
 * Stores the home page's type in the machine's data before changing state, so that it is there
 * when ChangeSceneProcedure is entered.
 */
#include "app/shell/procedures/experience/ExperienceProcedure.h"

#include "app/shell/procedures/ChangeSceneProcedure.h"
#include "app/shell/procedures/HomeWebProcedure.h"
#include "app/shell/services/GMConstant.h"

namespace GM {

void GoToHomePage(ZellFramework::ProcedureFsm& procedures) {
    procedures.SetData<ZellFramework::VarType>(GMConstant::FsmData_NextProcedure, Base::Type::Of<HomeWebProcedure>());
    procedures.ChangeState<ChangeSceneProcedure>();
}

} // namespace GM

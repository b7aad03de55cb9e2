#pragma once

#include "framework/core/procedure/IProcedureManager.h"

namespace ZellFramework {

using ProcedureFsm = IFsm<IProcedureManager>;

/// One step of the app's flow: a state of the one procedure machine. Procedures share data only through the variables
/// of that machine (`performFsm`), and move on with ChangeState.
class BaseProcedure : public FsmState<IProcedureManager> {};

} // namespace ZellFramework

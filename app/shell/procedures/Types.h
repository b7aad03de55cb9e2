#pragma once

namespace GM {

/// Registers the procedures that start the app and route it, and the components of the home screen.
void RegisterProcedureTypes();

} // namespace GM

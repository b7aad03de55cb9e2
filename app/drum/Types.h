#pragma once

namespace GM {

/// The bronze-drum workshop's components, entity logics and procedure.
void RegisterDrumTypes();

} // namespace GM

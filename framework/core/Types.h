#pragma once

namespace ZellFramework {

/// Registers the event, state-machine, procedure and object-pool managers.
void RegisterCoreTypes();

} // namespace ZellFramework

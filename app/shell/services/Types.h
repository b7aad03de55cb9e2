#pragma once

namespace GM {

/// Registers the facade, the app's components and helpers, and the row classes of its tables.
void RegisterServiceTypes();

} // namespace GM

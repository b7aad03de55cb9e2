#pragma once

namespace GM {

/// Registers the types of every layer. Calling it again changes nothing.
void RegisterAllTypes();

} // namespace GM

#pragma once

namespace ZellFramework {

/// Registers the managers of this layer.
void RegisterResourceTypes();

} // namespace ZellFramework

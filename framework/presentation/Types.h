#pragma once

namespace ZellFramework {

/// Registers the UI, entity, sound and scene managers.
void RegisterPresentationTypes();

} // namespace ZellFramework

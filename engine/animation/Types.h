#pragma once

namespace Engine {

/// The components of this module and the importer of clips.
void RegisterAnimationTypes();

} // namespace Engine

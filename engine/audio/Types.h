#pragma once

namespace Engine {

/// The source and the listener, and the importers of sounds and mixers.
void RegisterAudioTypes();

} // namespace Engine

/*
 * Puts VideoPlayer into the type registry when RegisterVideoTypes is called.
 */
#include "engine/video/Types.h"

#include "engine/video/VideoPlayer.h"

namespace Engine {

void RegisterVideoTypes() {
    Base::TypeRegistry::Register<VideoPlayer>();
}

} // namespace Engine

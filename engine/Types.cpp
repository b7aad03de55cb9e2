#include "engine/Types.h"

#include "engine/audio/Types.h"
#include "engine/scene/Types.h"

namespace Engine {

void RegisterTypes() {
    RegisterSceneTypes();
    RegisterAudioTypes();
}

} // namespace Engine

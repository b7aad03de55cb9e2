#include "engine/Types.h"

#include "engine/audio/Types.h"
#include "engine/physics/Types.h"
#include "engine/render/Types.h"
#include "engine/scene/Types.h"

namespace Engine {

void RegisterTypes() {
    RegisterSceneTypes();
    RegisterRenderTypes();
    RegisterPhysicsTypes();
    RegisterAudioTypes();
}

} // namespace Engine

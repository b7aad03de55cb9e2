/*
 * Gathers the type registration of the engine's parts into one call; a part with types of its own
 * needs its line here for them to be known by name.
 */
#include "engine/Types.h"

#include "engine/animation/Types.h"
#include "engine/audio/Types.h"
#include "engine/physics/Types.h"
#include "engine/render/Types.h"
#include "engine/scene/Types.h"
#include "engine/timeline/Types.h"
#include "engine/ui/Types.h"
#include "engine/video/Types.h"
#include "engine/web/Types.h"

namespace Engine {

void RegisterTypes() {
    RegisterSceneTypes();
    RegisterRenderTypes();
    RegisterUITypes();
    RegisterPhysicsTypes();
    RegisterAudioTypes();
    RegisterAnimationTypes();
    RegisterTimelineTypes();
    RegisterVideoTypes();
    RegisterWebTypes();
}

} // namespace Engine

/*
 * Makes this module's components known to the type registry, and has files ending in ".clip"
 * imported from JSON as Clip.
 */
#include "engine/animation/Types.h"

#include "engine/animation/Animator.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/animation/VirtualCamera.h"
#include "engine/scene/Assets.h"

namespace Engine {

void RegisterAnimationTypes() {
    Base::TypeRegistry::Register<Animator, ClipPlayer, VirtualCamera>();
    Assets::RegisterJsonImporter<Clip>(".clip");
}

} // namespace Engine

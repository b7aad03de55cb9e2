/*
 * Registers the four collider types with the type registry together.
 */
#include "engine/physics/Types.h"

#include "engine/physics/Collider.h"

namespace Engine {

void RegisterPhysicsTypes() {
    Base::TypeRegistry::Register<BoxCollider, SphereCollider, CapsuleCollider, MeshCollider>();
}

} // namespace Engine

/*
 * Tests the active colliders whose layer is in the mask and keeps the closest hit.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/ActiveColliders.h"

namespace Engine {

std::optional<RayHit> Physics::Raycast(const Ray& ray, float length, LayerMask layers) {
    std::optional<RayHit> nearest;
    for (Collider* collider : Use<ActiveColliders>().all) {
        const auto hit = layers.Contains(collider->Owner().Layer()) ? collider->Raycast(ray, length) : std::nullopt;
        // Strictly nearer, so the first listed wins a tie.
        if (hit && (!nearest || hit->distance < nearest->distance)) {
            nearest = hit;
        }
    }
    return nearest;
}

} // namespace Engine

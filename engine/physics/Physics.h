#pragma once

#include "engine/physics/Collider.h"

namespace Engine::Physics {

/// The nearest hit within `length` among the active, enabled colliders on those layers, as they stand at this moment.
[[nodiscard]] std::optional<RayHit> Raycast(const Ray& ray, float length, LayerMask layers = {});

} // namespace Engine::Physics

#pragma once

#include "engine/scene/Runtime.h"

namespace Engine {

class Collider;

/// A scene has a handful of colliders, so a ray simply tries each. Private to this module.
struct ActiveColliders final : Service {
    std::vector<Collider*> all;
};

} // namespace Engine

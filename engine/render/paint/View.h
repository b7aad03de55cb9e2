#pragma once

#include "engine/render/Camera.h"
#include "engine/render/Environment.h"
#include "engine/render/Light.h"

namespace Engine {

/// What holds throughout one camera's pass.
struct View {
    const Camera& camera;
    const Environment& environment;
    glm::ivec2 size;
    Mat4 worldToClip;
    const Light* sun = nullptr; ///< The directional light that counts most.
    bool hasShadows = false;
};

} // namespace Engine

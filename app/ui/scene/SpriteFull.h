#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Camera;
}

namespace GM {

/// Stretches the sprite on its object, a child of a camera, into that camera's backdrop.
class SpriteFull final : public Engine::Component {
public:
    /// Fits once; later changes of the camera or the screen are not followed. With no camera it takes the main one,
    /// and for a negative distance 1. A failure is a warning.
    void Init(Engine::Camera* cam, float dis);

private:
    void Fit(const Engine::Camera& camera, float distance);
};

} // namespace GM

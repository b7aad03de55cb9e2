#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class SpriteRenderer;
}

namespace GM {

/// Turns its object to face a target in every frame. Each time that it is enabled it takes the first camera.
/// A sprite or a text reads the right way round with `backToTarget`.
class LookAtTartgetTool final : public Engine::Component {
public:
    void DeclareFields(Base::Fields& fields) override;

    void SetTarget(Engine::SceneObject* go) { target = go; }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override;

    Base::Ref<Engine::SceneObject> target;
    bool lockY = true; ///< It turns about the vertical only.
    bool backToTarget = false;
    bool flipX = false; ///< Forced on its sprite, if it has one.
    bool flipY = false;
    Base::Ref<Engine::SpriteRenderer> spriteRenderer;
};

} // namespace GM

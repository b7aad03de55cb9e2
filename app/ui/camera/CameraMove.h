#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Camera;
} // namespace Engine

namespace GM {

/// Flies the main camera about, for inspecting a scene: W, A, S, D, Q and E move this object, the right button looks
/// round, the middle one pans and the wheel zooms.
class CameraMove final : public Engine::Component {
public:
    void DeclareFields(Base::Fields& fields) override;

private:
    void OnStart() override;
    void OnFrame() override;
    void Zoom(float wheel) const;
    void Fly();

    float m_RotateSpeed = 2;
    float m_TranslateSpeed = 1;
    float m_Acceleration = 1;

    Base::Ref<Engine::Camera> m_Camera;
    Engine::Vec3 m_CameraEuler{0};
    Engine::Vec3 m_Speed{0}; ///< Units a frame, along its own axes.
};

} // namespace GM

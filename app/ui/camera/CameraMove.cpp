/*
 * Steers the main camera's angles and lens while moving the object that this component sits on.
 * The angles are kept in m_CameraEuler, read once from the camera at the start and written back
 * each frame, so a turn made by other code is overwritten. Zoom changes both kinds of lens,
 * whichever is in use.
 */
#include "app/ui/camera/CameraMove.h"

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/Time.h"

namespace GM {

using namespace Engine;

void CameraMove::DeclareFields(Base::Fields& fields) {
    fields("m_rotateSpeed", m_RotateSpeed);
    fields("m_TranslateSpeed", m_TranslateSpeed);
    fields("m_speed", m_Acceleration);
}

void CameraMove::OnStart() {
    m_Camera = Camera::Main();
    m_CameraEuler = m_Camera->Owner().Euler();
}

void CameraMove::OnFrame() {
    if (!m_Camera) {
        return;
    }
    constexpr float kAxisPerPixel = 0.1F;
    const Input& input = Input::Get();
    const Vec2 mouse = input.MouseDelta() * kAxisPerPixel;
    Zoom(input.Wheel().y);
    Fly();
    if (input.ButtonHeld(MouseButton::Right)) {
        m_CameraEuler += Vec3(-mouse.y, mouse.x, 0) * m_RotateSpeed;
    }
    m_Camera->Owner().SetEuler(m_CameraEuler);
    if (input.ButtonHeld(MouseButton::Middle)) {
        Owner().SetPosition(Owner().Position() - Owner().Rotation() * Vec3(mouse, 0) * m_TranslateSpeed);
    }
}

void CameraMove::Zoom(float wheel) const {
    const float fov = m_Camera->FieldOfView();
    const float size = m_Camera->OrthographicSize();
    // The limit is tested before the step, so 100 still goes to 102 and 3 to 1, while 2 stays. The
    // size below likewise ends at 20.5 or 0.5.
    if (wheel > 0 ? fov <= 100 : fov > 2) {
        m_Camera->SetFieldOfView(fov + 2 * glm::sign(wheel));
    }
    if (wheel > 0 ? size <= 20 : size >= 1) {
        m_Camera->SetOrthographicSize(size + 0.5F * glm::sign(wheel));
    }
}

void CameraMove::Fly() {
    struct Thruster {
        Key key;
        int axis;
        float sign;
    };
    constexpr Thruster kThrusters[] = {{Key::W, 2, 1}, {Key::S, 2, -1}, {Key::A, 0, -1},
                                       {Key::D, 0, 1}, {Key::Q, 1, -1}, {Key::E, 1, 1}};
    for (const auto& [key, axis, sign] : kThrusters) {
        if (Input::Get().KeyHeld(key)) {
            // Speed builds up while a key is held: with frames of 0.02 s and an acceleration of 1,
            // the steps are 0.02, 0.04, 0.06.
            m_Speed[axis] += sign * Time::Delta() * m_Acceleration;
            Owner().SetPosition(Owner().Position() + glm::mat3_cast(Owner().Rotation())[axis] * m_Speed[axis]);
        } else if (Input::Get().KeyUp(key)) {
            m_Speed[axis] = 0;
        }
    }
}

} // namespace GM

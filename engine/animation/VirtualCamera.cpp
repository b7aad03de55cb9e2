/*
 * Copies the position, rotation and field of view to the camera in `camera`, or to the main one
 * when that is unset, and skips the frame without either.
 */
#include "engine/animation/VirtualCamera.h"

#include "engine/render/Camera.h"

namespace Engine {

void VirtualCamera::DeclareFields(Base::Fields& fields) {
    fields("fieldOfView", m_FieldOfView);
    fields("camera", m_Camera);
}

void VirtualCamera::OnLateFrame() {
    if (Camera* camera = m_Camera != nullptr ? m_Camera.Get() : Camera::Main()) {
        camera->Owner().SetPosition(Owner().Position());
        camera->Owner().SetRotation(Owner().Rotation());
        camera->SetFieldOfView(m_FieldOfView);
    }
}

} // namespace Engine

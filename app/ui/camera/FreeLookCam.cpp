/*
 * Turns, tilts and zooms an orbit rig, driven either by input or by a scripted task, never by both
 * in one frame. Each sets target rotations through Aim, and TurnTowardsAim covers part of the gap.
 * For the distance they only set m_TargetDistance; OnLateFrame moves the camera there. Drags build
 * on m_LookAngleH and m_LookAngleV, so whatever else turns the rig must bring these up to date, as
 * the angle setters, OnEnable and a task's arrival do.
 */
#include "app/ui/camera/FreeLookCam.h"

#include "app/ui/input/InputManager.h"
#include "base/Format.h"
#include "engine/render/Camera.h"
#include "engine/scene/Log.h"
#include "engine/scene/Time.h"

#include <algorithm>
#include <cmath>

namespace GM {
namespace {

// Each glide covers a share of what is left and so only nears its goal; within these gaps it
// counts as arrived.
constexpr float kArrivalDegrees = 0.2F;
constexpr float kArrivalDistance = 0.02F;

/// Unlike std::clamp, defined for bounds that a scene gives the wrong way round.
float KeepWithin(float value, float min, float max) {
    // With bounds of 3 and 2 the wrong way round, 2.5 gives 3 and 5 gives 2.
    return value < min ? min : std::min(value, max);
}

} // namespace

void FreeLookCam::DeclareFields(Base::Fields& fields) {
    PivotRig::DeclareFields(fields);
    fields("m_FollowSpeed", m_FollowSpeed);
    fields("m_TurnSpeed", m_TurnSpeed);
    fields("m_RotateSmoothing", m_RotateSmoothing);
    fields("m_TiltMax", m_TiltMax);
    fields("m_TiltMin", m_TiltMin);
    fields("m_TargetDistance", m_TargetDistance);
    fields("m_MinDistance", m_MinDistance);
    fields("m_MaxDistance", m_MaxDistance);
    fields("m_ZoomInOutSpeed", m_ZoomInOutSpeed);
    fields("m_MotionStates", m_MotionStates);
    fields("m_IgnoreOnUI", m_IgnoreOnUI);
}

void FreeLookCam::OnCreate() {
    PivotRig::OnCreate();
    // Taken before any input or task: Aim keeps this yaw and roll, and the field of view is what
    // "none" later stands for.
    m_OriginEulersV = Pivot().LocalEuler();
    m_OriginCameraFOV = CurrentCamera()->FieldOfView();
}

void FreeLookCam::ReadAngles() {
    m_LookAngleH = Owner().LocalEuler().y;
    // Signed, to compare with tilt limits such as -45 and 75.
    m_LookAngleV = Engine::SignedAngle(Pivot().LocalEuler().x);
}

void FreeLookCam::SetLookHorAngle(float hDegree) {
    Owner().SetLocalEuler({0, hDegree, 0});
    m_LookAngleH = hDegree;
}

void FreeLookCam::SetLookVerAngle(float vDegree) {
    Pivot().SetLocalEuler({vDegree, 0, 0});
    m_LookAngleV = vDegree;
}

void FreeLookCam::SetLookDistance(float dis) {
    m_TargetDistance = dis;
    // Put in place now, which leaves OnLateFrame no gap to glide over.
    CameraObject().SetLocalPosition(WantedCameraPosition());
}

void FreeLookCam::SetPivotPos(Engine::Vec3 localPos) {
    Pivot().SetLocalPosition(localPos);
}

void FreeLookCam::AddMovementTask(float h, float v, float dis, const Base::Action& callback) {
    AddMovementTask(h, v, dis, std::nullopt, callback);
}

void FreeLookCam::AddMovementTask(float h, float v, float dis, std::optional<float> fov, const Base::Action& callback) {
    // The callback of a task still under way is dropped here without being called.
    m_MovementTaskComplete = callback;
    m_TaskFOV = fov.value_or(m_OriginCameraFOV);
    Aim(h, v);
    m_TargetDistance = dis;
    m_IsTaskMoveState = true;
}

void FreeLookCam::SetZoomInOutRange(float max, float min) {
    // Takes the maximum first. A range of (3, 5) becomes 3 and 3, since the minimum may not pass
    // the maximum.
    m_MaxDistance = std::max(max, 0.0F);
    m_MinDistance = KeepWithin(min, 0, max);
}

void FreeLookCam::SetLookAngleRange(float max, float min) {
    m_TiltMax = KeepWithin(max, -90, 90);
    m_TiltMin = KeepWithin(min, -90, max);
}

void FreeLookCam::SetFOV(float fov) {
    auto& camera = *CameraObject().Require<Engine::Camera>();
    camera.SetFieldOfView(fov);
    Engine::Log::Info(Base::Format("CurrentCamera.fieldOfView:{0}", camera.FieldOfView()));
}

void FreeLookCam::ResetFOV() {
    CameraObject().Require<Engine::Camera>()->SetFieldOfView(m_OriginCameraFOV);
}

void FreeLookCam::SetViewFOV(std::optional<float> fov) {
    CameraObject().Require<Engine::Camera>()->SetFieldOfView(fov.value_or(m_OriginCameraFOV));
}

void FreeLookCam::OnFrame() {
    if (m_IsTaskMoveState) {
        AdvanceTask();
    } else if (Engine::Time::Scale() > 0) {
        TakeInput();
    }
}

void FreeLookCam::TakeInput() {
    const InputManager& input = InputManager::Instance();
    // The frame in which the button goes down does not turn the rig; the drag begins with the
    // next.
    if (!input.GetMouseBtnDown(0) && input.GetMouseBtn(0) && (m_IgnoreOnUI || !input.ClickOnUI())) {
        const float x = Allows(CameraMotion::RotateH) ? input.look.x : 0;
        const float y = Allows(CameraMotion::RotateV) ? input.look.y : 0;
        m_LookAngleH += m_TurnSpeed * x;
        // Only the tilt has limits. At -40 with a turn speed of 5, a look.y of 2 asks for -50 and
        // gets -45.
        m_LookAngleV = KeepWithin(m_LookAngleV - m_TurnSpeed * y, m_TiltMin, m_TiltMax);
        Aim(m_LookAngleH, m_LookAngleV);
        TurnTowardsAim();
    }
    if ((m_IgnoreOnUI || !input.PointOnUI()) && Allows(CameraMotion::ZoomInOut)) {
        m_TargetDistance =
            KeepWithin(m_TargetDistance - input.scrollValue * m_ZoomInOutSpeed, m_MinDistance, m_MaxDistance);
    }
}

void FreeLookCam::AdvanceTask() {
    TurnTowardsAim();
    auto& camera = *CameraObject().Require<Engine::Camera>();
    // Held to 1 because std::lerp goes past its end beyond that: smoothing of 10 over a frame of
    // 0.2 s would give 2.
    const float fraction = m_RotateSmoothing > 0 ? std::min(m_RotateSmoothing * Engine::Time::Delta(), 1.0F) : 1;
    camera.SetFieldOfView(std::lerp(camera.FieldOfView(), m_TaskFOV, fraction));
    // The distance closes in OnLateFrame, so a task needs both callbacks to finish. The field of
    // view is not waited for but set exactly on arrival.
    if (Engine::AngleBetween(Owner().LocalRotation(), m_TargetRotH) < kArrivalDegrees &&
        Engine::AngleBetween(Pivot().LocalRotation(), m_TargetRotV) < kArrivalDegrees &&
        glm::distance(CameraObject().LocalPosition(), WantedCameraPosition()) < kArrivalDistance) {
        // Without this the next drag would start from the angles held before the task.
        ReadAngles();
        camera.SetFieldOfView(m_TaskFOV);
        // Cleared before the callback, or a task started there would be switched off again.
        m_IsTaskMoveState = false;
        // Taken out first, since the callback may start the next task.
        std::exchange(m_MovementTaskComplete, nullptr)();
    }
}

void FreeLookCam::Aim(float h, float v) {
    m_TargetRotH = Engine::FromEuler({0, h, 0});
    m_TargetRotV = Engine::FromEuler({v, m_OriginEulersV.y, m_OriginEulersV.z});
}

void FreeLookCam::TurnTowardsAim() {
    // Smoothing of 10 and frames of 0.02 s cover a fifth of the gap each time: 30 degrees shrink
    // to 24, then 19.2, and drop below 0.2 after 23 frames.
    const float fraction = m_RotateSmoothing > 0 ? m_RotateSmoothing * Engine::Time::Delta() : 1;
    Pivot().SetLocalRotation(Engine::Slerp(Pivot().LocalRotation(), m_TargetRotV, fraction));
    Owner().SetLocalRotation(Engine::Slerp(Owner().LocalRotation(), m_TargetRotH, fraction));
}

void FreeLookCam::OnLateFrame() {
    PivotRig::OnLateFrame();
    // The first call finds false and jumps into place. Later ones halve the gap each frame,
    // whatever its length: from 3 to 2 by way of 2.5 and 2.25.
    const float fraction = std::exchange(m_UseSmoothMove, true) ? 0.5F : 1;
    CameraObject().SetLocalPosition(Engine::Lerp(CameraObject().LocalPosition(), WantedCameraPosition(), fraction));
}

void FreeLookCam::FollowTarget(float deltaTime) {
    // Without a target the rig stays where it is.
    if (const Engine::SceneObject* target = Target()) {
        Owner().SetPosition(Engine::Lerp(Owner().Position(), target->Position(), m_FollowSpeed * deltaTime));
    }
}

} // namespace GM

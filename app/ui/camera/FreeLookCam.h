#pragma once

#include "engine/animation/PivotRig.h"

#include <optional>

namespace GM {

/// The moves that the visitor may make, as flags. The orbit rig has no use for MoveX and MoveZ.
enum class CameraMotion { None = 0, RotateH = 1, RotateV = 2, MoveX = 4, MoveZ = 8, ZoomInOut = 16, All = 31 };

[[nodiscard]] constexpr CameraMotion operator|(CameraMotion a, CameraMotion b) {
    return static_cast<CameraMotion>(static_cast<int>(a) | static_cast<int>(b));
}

struct FreeCamRange {
    float lookAngleV_Max;
    float lookAngleV_Min;
    float zoomInOut_Max;
    float zoomInOut_Min;
};

/// The workshop's orbit camera: the root turns, the pivot below it tilts, and the camera stands back from the pivot.
/// A drag turns it and the wheel or a pinch zooms, except over the UI. Angles are degrees.
///
/// The setters act at once, even while the rig is disabled.
class FreeLookCam final : public Engine::PivotRig {
public:
    FreeLookCam() { SetAutoTargetPlayer(true); }

    void SetLookHorAngle(float hDegree);
    void SetLookVerAngle(float vDegree);
    void SetLookDistance(float dis);
    void SetPivotPos(Engine::Vec3 localPos);

    /// Glides to that view, deaf to input, and calls back on arrival. A later task replaces this one and its callback.
    /// The distance may lie outside the zoom range.
    void AddMovementTask(float h, float v, float dis, const Base::Action& callback);
    /// The same, with the field of view (degrees) that this view needs, none being the scene's own. It widens or
    /// narrows along the way, so that a close view can still hold the whole drum without a jump.
    void AddMovementTask(float h, float v, float dis, std::optional<float> fov, const Base::Action& callback);

    /// The ranges apply from the next input.
    void SetZoomInOutRange(float max, float min);
    void SetLookAngleRange(float max, float min);
    void SetCameraMotionStates(CameraMotion cameraState) { m_MotionStates = cameraState; }

    void SetFOV(float fov);
    void ResetFOV();
    /// At once and silently: that field of view (degrees), or the scene's own for none.
    void SetViewFOV(std::optional<float> fov);

    void DeclareFields(Base::Fields& fields) override;

private:
    void OnCreate() override;
    void OnEnable() override { ReadAngles(); }
    void OnFrame() override;
    void OnLateFrame() override;
    void FollowTarget(float deltaTime) override;

    void TakeInput();
    void AdvanceTask();
    void Aim(float h, float v);
    void TurnTowardsAim();
    void ReadAngles();
    [[nodiscard]] bool Allows(CameraMotion motion) const { return (m_MotionStates | motion) == m_MotionStates; }
    [[nodiscard]] Engine::Vec3 WantedCameraPosition() const { return {0, 0, -m_TargetDistance}; }

    float m_FollowSpeed = 1;
    float m_TurnSpeed = 5;
    float m_RotateSmoothing = 10; ///< 0 or less turns at once.
    float m_TiltMax = 75;
    float m_TiltMin = -45;
    float m_TargetDistance = 0.5F;
    float m_MinDistance = 2;
    float m_MaxDistance = 3;
    float m_ZoomInOutSpeed = 2;
    CameraMotion m_MotionStates = CameraMotion::All;
    bool m_IgnoreOnUI = false;

    bool m_UseSmoothMove = false; ///< False until the camera has first been put in place.
    float m_LookAngleH = 0;
    float m_LookAngleV = 0;
    Engine::Quat m_TargetRotH = Engine::kNoRotation;
    Engine::Quat m_TargetRotV = Engine::kNoRotation;
    bool m_IsTaskMoveState = false;
    Base::Action m_MovementTaskComplete;
    float m_TaskFOV = 60; ///< Where the field of view glides to during a task, in degrees.
    Engine::Vec3 m_OriginEulersV{0};
    float m_OriginCameraFOV = 60;
};

} // namespace GM

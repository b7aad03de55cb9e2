#pragma once

#include "app/ui/camera/FreeLookCam.h"
#include "framework/host/BaseComp.h"

namespace GM {

/// One way of controlling the camera, for CameraComp to choose by type name.
class BaseCameraHelper : public Engine::Component {
public:
    virtual void SetFreelookCameraEnable(bool enabled, bool enableRotating) = 0;
    virtual void SetFreelookCameraEnableRotating(bool enabled) = 0;
    virtual void SetCameraLookAtTarget(Engine::SceneObject* target) = 0;
    [[nodiscard]] virtual Engine::Camera* GetCurrentCamera() = 0;
    /// Turns the camera back to where it started.
    virtual void ResetCameraRote(const Base::Action& completeResetCallback) = 0;
    virtual void SetCameraPivotPos(Engine::Vec3 localPos, float newDis) = 0;
    virtual void SetCameraMoveProperty(CameraMotion cameraState) = 0;
    [[nodiscard]] virtual Engine::Vec3 GetFocusPos() = 0;
};

/// A host component that forwards to a camera helper. The app has no helper; without one this never becomes ready,
/// and then no procedure starts.
class CameraComp final : public ZellStage::Runtime::BaseComp {
public:
    void SetFreelookCameraEnable(bool enabled, bool enableRotating) {
        m_CameraHelper->SetFreelookCameraEnable(enabled, enableRotating);
    }
    void SetFreelookCameraEnableRotating(bool enabled) { m_CameraHelper->SetFreelookCameraEnableRotating(enabled); }
    void SetCameraLookAtTarget(Engine::SceneObject* target);
    [[nodiscard]] Engine::Camera* GetCurrentCamera() const { return m_CameraHelper->GetCurrentCamera(); }
    void ResetCameraRote(const Base::Action& completeResetCallback) {
        m_CameraHelper->ResetCameraRote(completeResetCallback);
    }
    void SetCameraPivotPos(Engine::Vec3 localPos, float newDis) { m_CameraHelper->SetCameraPivotPos(localPos, newDis); }
    void SetCameraMoveProperty(CameraMotion cameraState) { m_CameraHelper->SetCameraMoveProperty(cameraState); }
    [[nodiscard]] Engine::Vec3 GetFocusPos() const { return m_CameraHelper->GetFocusPos(); }

    void DeclareFields(Base::Fields& fields) override { fields("m_CameraHelperTypeName", m_CameraHelperTypeName); }

private:
    void OnStart() override;
    void InitCameraHelper();

    std::string m_CameraHelperTypeName = "DefaultCameraHelper";
    Base::Ref<BaseCameraHelper> m_CameraHelper;
};

} // namespace GM

/*
 * Creates the helper named in m_CameraHelperTypeName at the start and passes camera calls on to
 * it.
 */
#include "app/ui/camera/CameraComp.h"

#include "engine/scene/Log.h"
#include "framework/host/Helper.h"

namespace GM {

void CameraComp::OnStart() {
    // Goes first: if no helper can be made, the throw skips the base class's start.
    InitCameraHelper();
    BaseComp::OnStart();
}

void CameraComp::InitCameraHelper() {
    m_CameraHelper =
        ZellStage::Runtime::Helper::CreateHelper<BaseCameraHelper>(m_CameraHelperTypeName, "Camera Helper", &Owner());
    if (!m_CameraHelper) {
        throw Base::Error("无法创建Camera辅助器,请查看Resource组件中CameraHelper是否已设置");
    }
}

void CameraComp::SetCameraLookAtTarget(Engine::SceneObject* target) {
    Engine::Log::Info("--设置无锁定视角的相机的对象  " + (target != nullptr ? target->Name() : ""));
    m_CameraHelper->SetCameraLookAtTarget(target);
}

} // namespace GM

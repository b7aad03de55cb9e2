#include "app/ui/Types.h"

#include "app/ui/camera/CameraComp.h"
#include "app/ui/camera/CameraMove.h"
#include "app/ui/camera/ScreenCaptureCamera.h"
#include "app/ui/entity/BaseEntity.h"
#include "app/ui/input/InputManager.h"
#include "app/ui/input/KeyboardTool.h"
#include "app/ui/media/MultiMediaUIManager.h"
#include "app/ui/media/VideoComp.h"
#include "app/ui/scene/Effects.h"
#include "app/ui/scene/LookAtTartgetTool.h"
#include "app/ui/scene/OptimizeComp.h"
#include "app/ui/scene/SpriteFull.h"

namespace GM {

void RegisterUITypes() {
    using Base::TypeRegistry;
    TypeRegistry::Register<InputManager, ZellStage::Runtime::KeyboardTool>();
    TypeRegistry::Register<VideoComp, BaseVideoPlayer, MultiMediaUIManager>();
    TypeRegistry::Register<BoothTemplate, Character>();
    TypeRegistry::Register<FreeLookCam, ScreenCaptureCamera, CameraComp, CameraMove>();
    TypeRegistry::Register<AniTool, ParticleAutoDestroy, MovingInCircles, HongJunSheJi, UVAnimation,
                           LookAtTartgetTool>();
    TypeRegistry::Register<IOSAlbumCamera, WanderController, OptimizeComp, NPCOptimizeController, SpriteFull>();
}

} // namespace GM

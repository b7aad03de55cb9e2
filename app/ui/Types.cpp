/*
 * Hands the classes of the shared UI layer to the type registry, in one call that takes nothing
 * and returns nothing. The classes are template arguments, so a name that no included header
 * declares stops the build instead of failing at run time. A new class therefore needs its header
 * above and its name in one of the calls. The function keeps no record of having run: a second
 * call passes the same classes again.
 */
#include "app/ui/Types.h"

#include "app/ui/camera/CameraComp.h"
#include "app/ui/camera/CameraMove.h"
#include "app/ui/camera/ScreenCaptureCamera.h"
#include "app/ui/entity/BaseEntity.h"
#include "app/ui/input/InputManager.h"
#include "app/ui/input/KeyboardTool.h"
#include "app/ui/list/UICircularScrollView.h"
#include "app/ui/media/DefaultAudioPlayer.h"
#include "app/ui/media/DefaultPicPlayer.h"
#include "app/ui/media/DefaultVideoPlayer.h"
#include "app/ui/media/MultiMediaUIManager.h"
#include "app/ui/media/VideoComp.h"
#include "app/ui/panels/BGVideoPlayer.h"
#include "app/ui/panels/DialogPanels.h"
#include "app/ui/panels/LoadingPanels.h"
#include "app/ui/panels/SafeAreaRect.h"
#include "app/ui/panels/UpdateResourcePanel.h"
#include "app/ui/scene/Effects.h"
#include "app/ui/scene/LookAtTartgetTool.h"
#include "app/ui/scene/OptimizeComp.h"
#include "app/ui/scene/ScreenSizeLimits.h"
#include "app/ui/scene/SpriteFull.h"
#include "app/ui/scene/WorldLabelCover.h"
#include "app/ui/widgets/BgPanelTool.h"
#include "app/ui/widgets/BtnToggleController.h"
#include "app/ui/widgets/ButtonExtension.h"
#include "app/ui/widgets/CommonButton.h"
#include "app/ui/widgets/DropdownExtension.h"
#include "app/ui/widgets/EventTools.h"
#include "app/ui/widgets/ImageAnimation.h"
#include "app/ui/widgets/ScrollTextTool.h"
#include "app/ui/widgets/TextTools.h"
#include "app/ui/widgets/ZellDropdown.h"

namespace GM {

void RegisterUITypes() {
    using Base::TypeRegistry;
    TypeRegistry::Register<BaseCanvasPanel, SafeAreaRect, DialogPanel, DialogPanel0, DialogPanel1, DialogPanel2,
                           WebGLClickPanel, BGVideoPlayer, LoadingPanelH, SceneLoadingPanel, UpdateResourcePanel>();
    TypeRegistry::Register<CommonButton, BtnToggleController, ButtonExtension, SelectTool, ScaleTool, ZellDropdown,
                           DropdownExtension, ImageAnimation, ScrollTextTool, BgPanelTool, FontTool, TextSymbolTool,
                           TextSpacing>();
    TypeRegistry::Register<UICircularScrollView, BaseScrollViewGrid, TestGrid1>();
    // KeyboardTool is written with its namespace because it belongs to ZellStage::Runtime; the
    // other names are found from within GM.
    TypeRegistry::Register<InputManager, ZellStage::Runtime::KeyboardTool>();
    TypeRegistry::Register<DefaultPicPlayer, DefaultAudioPlayer, DefaultVideoPlayer>();
    TypeRegistry::Register<VideoComp, BaseVideoPlayer, MultiMediaUIManager>();
    TypeRegistry::Register<BoothTemplate, Character>();
    // BaseCameraHelper, from the same header as CameraComp, is not in this list. It is abstract,
    // so no object of it can exist, and CameraComp needs the type name of a concrete class derived
    // from it.
    TypeRegistry::Register<FreeLookCam, ScreenCaptureCamera, CameraComp, CameraMove>();
    TypeRegistry::Register<AniTool, ParticleAutoDestroy, MovingInCircles, HongJunSheJi, UVAnimation,
                           LookAtTartgetTool>();
    TypeRegistry::Register<IOSAlbumCamera, WanderController, OptimizeComp, NPCOptimizeController, SpriteFull,
                           ScreenSizeLimits, WorldLabelCover, HiddenWhenCovered>();
}

} // namespace GM

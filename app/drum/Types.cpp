#include "app/drum/Types.h"

#include "app/drum/model/DrumDemo.h"
#include "app/drum/model/DrumEntities.h"
#include "app/drum/workshop/EditDrumController.h"
#include "app/drum/workshop/Handles.h"

namespace GM {

void RegisterDrumTypes() {
    using Base::TypeRegistry;
    TypeRegistry::Register<DrumController, DecorateController, EarController>();
    TypeRegistry::Register<BaseDrum, BaseDecorate, BaseEar, DrumDemo, DrumDemoBody, DrumDemoDecorate, DrumDemoEar>();
    TypeRegistry::Register<EditDrumController, CShareCaptureManager>();
    TypeRegistry::Register<HandleBtn, DragGroupTool, SizeSettingPanel, CircleWorldSpacePanel, ExperienceHitPanel>();
}

} // namespace GM

/*
 * Hands the drum feature's types to the type registry in one function, grouped as procedure and
 * panels, model controllers, entity logics, workshop controllers and workshop tools.
 */
#include "app/drum/Types.h"

#include "app/drum/EditDrumProcedure.h"
#include "app/drum/TestUIManager.h"
#include "app/drum/model/DrumDemo.h"
#include "app/drum/model/DrumEntities.h"
#include "app/drum/panels/DrumCompletePanel.h"
#include "app/drum/panels/DrumStartPanel.h"
#include "app/drum/panels/EditDrumPanel.h"
#include "app/drum/panels/StoryPanel.h"
#include "app/drum/workshop/EditDrumController.h"
#include "app/drum/workshop/Handles.h"

namespace GM {

void RegisterDrumTypes() {
    using Base::TypeRegistry;
    TypeRegistry::Register<EditDrumProcedure, DrumStartPanel, StoryPanel, EditDrumPanel, DrumCompletePanel,
                           TestUIManager>();
    TypeRegistry::Register<DrumController, DecorateController, EarController>();
    // The shared bases DrumPiece and DrumDemoPart are not listed, because entities are shown under
    // the concrete classes derived from them.
    TypeRegistry::Register<BaseDrum, BaseDecorate, BaseEar, DrumDemo, DrumDemoBody, DrumDemoDecorate, DrumDemoEar>();
    TypeRegistry::Register<EditDrumController, CShareCaptureManager>();
    TypeRegistry::Register<HandleBtn, DragGroupTool, SizeSettingPanel, CircleWorldSpacePanel, ExperienceHitPanel>();
}

} // namespace GM

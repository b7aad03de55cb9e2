/*
 * Fills the type registry for the presentation layer: the managers' types first, through
 * RegisterPresentationTypes, then the host components with their default helpers. A new component
 * or default helper of this layer is added to the matching list.
 */
#include "framework/presentation/host/Types.h"

#include "framework/presentation/Types.h"
#include "framework/presentation/host/entity/EntityComp.h"
#include "framework/presentation/host/entity/EntityHelpers.h"
#include "framework/presentation/host/scene/SceneComp.h"
#include "framework/presentation/host/sound/DefaultSoundAgentHelper.h"
#include "framework/presentation/host/sound/SoundComp.h"
#include "framework/presentation/host/ui/UIComp.h"
#include "framework/presentation/host/ui/UIHelpers.h"
#include "framework/presentation/host/ui/UIKeys.h"

namespace ZellStage::Runtime {

void RegisterPresentationHostTypes() {
    using Base::TypeRegistry;
    ZellFramework::RegisterPresentationTypes();
    // The panel and the two key classes are registered here along with the UI component and its
    // helpers.
    TypeRegistry::Register<UIComp, UIPanel, UIIntKey, UIStringKey, DefaultUIPanelHelper, DefaultUIGroupHelper>();
    TypeRegistry::Register<EntityComp, Entity, DefaultEntityHelper, DefaultEntityGroupHelper>();
    TypeRegistry::Register<SoundComp, DefaultSoundHelper, DefaultSoundGroupHelper, DefaultSoundAgentHelper>();
    // Scenes have no helper class to register, unlike the three areas above.
    TypeRegistry::Register<SceneComp>();
}

} // namespace ZellStage::Runtime

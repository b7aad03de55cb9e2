/*
 * Picks where the presentation components get their resources: the real manager, or the editor
 * helper when the facade is in editor-resource mode.
 */
#include "framework/presentation/host/PresentationComp.h"

#include "engine/scene/Log.h"
#include "framework/core/ZellFacade.h"
#include "framework/host/EventComp.h"
#include "framework/host/FacadeComp.h"
#include "framework/host/RunTimeFacade.h"
#include "framework/resource/manager/IResourceManager.h"

namespace ZellStage::Runtime {

using namespace ZellFramework;

IResourceManager* PresentationComp::ResourceManagerInUse(std::string_view textIfNoFacade,
                                                         std::string_view textIfNoEvents) {
    const auto* facade = RunTimeFacade::GetComp<FacadeComp>();
    // The facade is tested first, so when both components are absent only textIfNoFacade is
    // logged.
    if (facade == nullptr || RunTimeFacade::GetComp<EventComp>() == nullptr) {
        Engine::Log::Error(facade == nullptr ? textIfNoFacade : textIfNoEvents);
        return nullptr;
    }
    if (!facade->EditorResourceMode()) {
        return ZellFacade::GetManager<IResourceManager>();
    }
    // This logs but does not return early; the null helper is returned below, so callers must
    // handle null in this mode as well.
    if (facade->EditorResourceHelper() == nullptr) {
        Engine::Log::Error("editor-resource mode needs an EditorResourceComp in the first scene");
    }
    return facade->EditorResourceHelper();
}

} // namespace ZellStage::Runtime

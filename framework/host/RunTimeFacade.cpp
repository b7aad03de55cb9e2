/*
 * Keeps the host components in one registry for the whole process and answers lookups by type or
 * name. Components add themselves when created and call CompReady when started, which refreshes a
 * stored flag that others poll. Lookups go through Comps, which first drops destroyed entries.
 */
#include "framework/host/RunTimeFacade.h"

#include "base/Immortal.h"
#include "engine/scene/Application.h"
#include "engine/scene/Scenes.h"
#include "framework/host/FacadeComp.h"
#include "framework/host/ZellDebug.h"

#include <algorithm>

namespace ZellStage::Runtime::RunTimeFacade {
namespace {

struct Registry {
    // The registry does not keep components alive; an entry reads as null once its component is
    // destroyed.
    std::vector<Base::Ref<BaseComp>> comps;
    bool allCompIsReady = false;
};

/// Without those that have been destroyed, as all are when a run ends by another road than Shutdown.
std::vector<Base::Ref<BaseComp>>& Comps() {
    auto& comps = Base::Immortal<Registry>().comps;
    std::erase_if(comps, [](const BaseComp* comp) { return comp == nullptr; });
    return comps;
}

template <class Predicate>
BaseComp* FindComp(Predicate matches) {
    for (BaseComp* comp : Comps()) {
        if (matches(comp->GetType())) {
            return comp;
        }
    }
    return nullptr;
}

} // namespace

void RegisterComp(BaseComp* comp) {
    if (comp == nullptr) {
        ZellDebug::LogError("注册的组件为null");
    } else if (GetComp(comp->GetType()) != nullptr) {
        // Only the exact type counts as a duplicate, so two types with a common base can both
        // register.
        ZellDebug::LogError("注册的组件 '{0}' 已经存在", comp->GetType());
    } else {
        Comps().emplace_back(comp);
    }
}

void CompReady() {
    // A component that failed and never set its flag keeps this false, which holds the procedures
    // back.
    Base::Immortal<Registry>().allCompIsReady = std::ranges::all_of(Comps(), &BaseComp::IsReady);
}

bool AllCompIsReady() {
    return Base::Immortal<Registry>().allCompIsReady;
}

BaseComp* GetComp(Base::Type type) {
    return FindComp([&](Base::Type other) { return other == type; });
}

BaseComp* GetComp(std::string_view typeName) {
    // Short names can coincide across namespaces; the component registered first then wins.
    return FindComp([&](Base::Type other) { return other.FullName() == typeName || other.Name() == typeName; });
}

void Shutdown(TypeShutdown kind) {
    ZellDebug::Log("Shutdown->{0}", kind);
    // Looked up before the registry is cleared, after which it could no longer be found.
    if (auto* facade = GetComp<FacadeComp>()) {
        facade->Shutdown();
    }
    Comps().clear();
    // TypeShutdown::None stops here: the framework goes, but the app neither quits nor loads a
    // scene.
    if (kind == TypeShutdown::Quit) {
        Engine::Application::Quit();
    } else if (kind == TypeShutdown::Restart) {
        Engine::Scenes::LoadByIndex(ZellFrameworkSceneId);
    }
}

} // namespace ZellStage::Runtime::RunTimeFacade

/*
 * Gives app code static access to the components of the first scene. OnStart copies references
 * from the framework's registry into a map keyed by type, and each accessor looks its type up
 * there through Get and Find. Before OnStart has run the map has no entries for this start, so
 * accessors must wait for it. Shutdown only passes the request on to the framework.
 */
#include "app/shell/services/GameFacade.h"

#include "app/shell/services/CustomDataComp.h"
#include "app/shell/services/cache/CacheAssetComp.h"
#include "engine/scene/Scenes.h"
#include "framework/host/EventComp.h"
#include "framework/host/FacadeComp.h"
#include "framework/host/FsmComp.h"
#include "framework/host/ObjectPoolComp.h"
#include "framework/host/ProcedureComp.h"
#include "framework/presentation/host/entity/EntityComp.h"
#include "framework/presentation/host/scene/SceneComp.h"
#include "framework/presentation/host/sound/SoundComp.h"
#include "framework/presentation/host/ui/UIComp.h"
#include "framework/resource/host/DataTableComp.h"
#include "framework/resource/host/DatabaseComp.h"
#include "framework/resource/host/DownloadComp.h"
#include "framework/resource/host/FileSystemComp.h"
#include "framework/resource/host/NetworkComp.h"
#include "framework/resource/host/ResourceComp.h"
#include "framework/resource/host/WebRequestComp.h"

namespace GM {
namespace {

using namespace ZellStage::Runtime;

// A reference rather than a raw pointer, so that Instance reads as null once the object has been
// destroyed.
Base::Ref<GameFacade> instance;

/// A copy of the registry, which is emptied as soon as a shutdown is asked for.
std::unordered_map<Base::Type, Base::Ref<BaseComp>>& Components() {
    // Static, so it outlives the scene and still holds the entries of an earlier start until
    // OnStart clears them.
    static std::unordered_map<Base::Type, Base::Ref<BaseComp>> components;
    return components;
}

} // namespace

GameFacade* GameFacade::Instance() {
    return instance;
}

void GameFacade::OnCreate() {
    // The first one stays in charge; a later one removes its whole object and leaves the reference
    // alone.
    if (instance) {
        Engine::DestroyImmediate(&Owner());
    } else {
        instance = this;
    }
}

void GameFacade::OnStart() {
    Components().clear();
    // The scene search supplies only the types, inactive components included; the reference stored
    // for each comes from the registry.
    for (const BaseComp* comp : Engine::Scenes::FindComponents<BaseComp>(Engine::Search::IncludeInactive)) {
        Components()[comp->GetType()] = RunTimeFacade::GetComp(comp->GetType());
    }
}

// Matches the exact type under which a component was stored: asking for a base class finds
// nothing. That is also what makes the static_cast in Get valid. An unknown type and a destroyed
// component both give null.
BaseComp* GameFacade::Find(Base::Type type) {
    const auto found = Components().find(type);
    return found != Components().end() ? found->second.Get() : nullptr;
}

void GameFacade::Shutdown(TypeShutdown shutdownType) {
    RunTimeFacade::Shutdown(shutdownType);
}

// clang-format off
Base::Ref<FacadeComp> GameFacade::Facade() { return Get<FacadeComp>(); }
// The accessors are defined here because the cast in Get needs complete types, while the header
// only declares these classes. A new accessor needs its component's header included above.
Base::Ref<DownloadComp> GameFacade::Download() { return Get<DownloadComp>(); }
Base::Ref<ProcedureComp> GameFacade::Procedure() { return Get<ProcedureComp>(); }
Base::Ref<EventComp> GameFacade::Event() { return Get<EventComp>(); }
Base::Ref<FsmComp> GameFacade::Fsm() { return Get<FsmComp>(); }
Base::Ref<UIComp> GameFacade::UI() { return Get<UIComp>(); }
Base::Ref<SoundComp> GameFacade::Sound() { return Get<SoundComp>(); }
Base::Ref<NetworkComp> GameFacade::Network() { return Get<NetworkComp>(); }
Base::Ref<ResourceComp> GameFacade::Resource() { return Get<ResourceComp>(); }
Base::Ref<DatabaseComp> GameFacade::Database() { return Get<DatabaseComp>(); }
Base::Ref<ObjectPoolComp> GameFacade::ObjectPool() { return Get<ObjectPoolComp>(); }
Base::Ref<FileSystemComp> GameFacade::FileSystem() { return Get<FileSystemComp>(); }
Base::Ref<WebRequestComp> GameFacade::WebRequest() { return Get<WebRequestComp>(); }
Base::Ref<SceneComp> GameFacade::Scene() { return Get<SceneComp>(); }
Base::Ref<DataTableComp> GameFacade::DataTable() { return Get<DataTableComp>(); }
Base::Ref<EntityComp> GameFacade::Entity() { return Get<EntityComp>(); }
Base::Ref<CustomDataComp> GameFacade::CustomData() { return Get<CustomDataComp>(); }
Base::Ref<CacheAssetComp> GameFacade::CacheAsset() { return Get<CacheAssetComp>(); }
// clang-format on

} // namespace GM

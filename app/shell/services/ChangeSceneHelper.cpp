/*
 * Carries out one scene switch and reports it through signals. The constructor listens to the
 * scene events on the bus, and LoadScene passes this object as the user data, by which the
 * handlers tell their own load from others. LoadScene clears the stage, turns the default event
 * system off and starts the load; progress is passed on as it comes, and success or failure ends
 * in Complete. Because a listener of LoadSceneComplete may destroy the helper, nothing may touch a
 * member after Complete.
 */
#include "app/shell/services/ChangeSceneHelper.h"

#include "app/shell/services/CustomDataComp.h"
#include "app/shell/services/GameFacade.h"
#include "framework/host/EventComp.h"
#include "framework/host/FacadeComp.h"
#include "framework/presentation/host/entity/EntityComp.h"
#include "framework/presentation/host/scene/SceneComp.h"
#include "framework/presentation/host/sound/SoundComp.h"
#include "framework/resource/host/ResourceComp.h"

namespace GM {

using namespace ZellStage::Runtime;

ChangeSceneHelper::ChangeSceneHelper() {
    using Id = MsgEvent::Scene;
    const auto events = GameFacade::Event();
    events->Register(Id::LoadSceneSuccess, this, [this](Base::Object*, const LoadSceneSuccessEventArgs& e) {
        if (e.UserData == this) {
            // Put off before listeners hear of the success, so that they find the state that the
            // signal promises.
            GameFacade::CustomData()->SetDefaultCameraActive(false);
            Complete(true);
        }
    });
    events->Register(Id::LoadSceneFailure, this, [this](Base::Object*, const LoadSceneFailureEventArgs& e) {
        if (e.UserData == this) {
            ZellDebug::LogError(">>>>场景 '{0}' 加载失败,错误信息 '{1}'", e.SceneAssetName, e.ErrorMessage);
            GameFacade::CustomData()->SetDefaultEventSysActive(true); // No scene has come to bring another.
            Complete(false);
        }
    });
    events->Register(Id::LoadSceneUpdate, this, [this](Base::Object*, const LoadSceneUpdateEventArgs& e) {
        if (e.UserData == this) {
            LoadSceneChanged.Raise(e.Progress);
        }
    });
    events->Register(Id::LoadSceneDependencyAsset, this,
                     [this](Base::Object*, const LoadSceneDependencyAssetEventArgs& e) {
                         if (e.UserData == this) {
                             // Divided as floats, since 3 of 4 must give 0.75 and whole numbers
                             // would give 0. A scene without dependencies reports 0 instead of
                             // dividing by zero.
                             const auto total = static_cast<float>(e.TotalCount);
                             LoadSceneDependencyAsset.Raise(total > 0 ? static_cast<float>(e.LoadedCount) / total : 0);
                         }
                     });
}

void ChangeSceneHelper::LoadScene(const std::string& sceneAssetName, int priority) {
    // Refused before the stage is cleared, so the current scene stays. The failure is raised
    // during this call, so listeners must be connected beforehand.
    if (sceneAssetName.empty()) {
        ZellDebug::LogError("需要加载的场景名不能为空");
        Complete(false);
        return;
    }
    ClearStage();
    GameFacade::CustomData()->SetDefaultEventSysActive(false);
    GameFacade::Scene()->LoadScene(sceneAssetName, priority, this);
}

void ChangeSceneHelper::Shutdown() {
    // The event component may already be gone when the app shuts down.
    if (const auto events = GameFacade::Event()) {
        events->UnRegisterAll(this);
    }
    LoadSceneChanged.Clear();
    LoadSceneDependencyAsset.Clear();
    LoadSceneComplete.Clear();
}

void ChangeSceneHelper::ClearStage() {
    const auto scenes = GameFacade::Scene();
    for (const std::string& name : scenes->GetLoadedSceneAssetNames()) {
        // A scene that is already on its way out is not asked to unload a second time.
        if (!scenes->SceneIsUnloading(name)) {
            ZellDebug::Log("卸载已加载场景:{0}", name);
            scenes->UnloadScene(name);
        }
    }
    GameFacade::Resource()->ForceUnloadUnusedAssets(false);
    GameFacade::Facade()->ResetNormalGameSpeed();
    GameFacade::CustomData()->SetDefaultCameraActive(true);
}

void ChangeSceneHelper::StopSoundsAndEntities() {
    // Those still loading are stopped too, or they would appear after the old scene was left; the
    // same goes for the entities.
    GameFacade::Sound()->StopAllLoadingSounds();
    GameFacade::Sound()->StopAllLoadedSounds();
    GameFacade::Entity()->HideAllLoadingEntities();
    GameFacade::Entity()->HideAllLoadedEntities();
}

void ChangeSceneHelper::Complete(bool success) {
    // Set before the signal, so that a listener that asks IsLoading gets false, and because the
    // object may no longer exist afterwards.
    m_IsChangeSceneComplete = true;
    LoadSceneComplete.Raise(success);
}

} // namespace GM

/*
 * Runs a scene change as three steps that OnUpdate watches and event handlers move on. OnEnter
 * clears the stage; when no scene is unloading any more, a stored next scene leads to Loading, and
 * none leads straight to Complete. In Loading, the opened panel's event starts the scene load, and
 * the load's success sets Complete. The next update then changes to the stored procedure. The
 * panel and the scene are requested with this procedure as user data, which is how their events
 * are told from others.
 */
#include "app/shell/procedures/ChangeSceneProcedure.h"

#include "app/shell/procedures/HomeWebProcedure.h"
#include "app/shell/services/ChangeSceneHelper.h"
#include "app/shell/services/CustomDataComp.h"
#include "app/shell/services/EscapeKeyListener.h"
#include "app/shell/services/GMConstant.h"
#include "app/shell/services/GMUtility.h"
#include "app/shell/services/GameFacade.h"
#include "app/ui/panels/LoadingPanels.h"
#include "app/ui/panels/UIExtension.h"
#include "engine/ui/EventSystem.h"
#include "framework/host/EventComp.h"
#include "framework/presentation/host/scene/SceneComp.h"
#include "framework/presentation/host/ui/UIComp.h"
#include "framework/presentation/host/ui/UIPanel.h"

namespace GM {
namespace {

using namespace ZellStage::Runtime;
using namespace GMConstant;

constexpr const char* kBuilding = "正在构建互动场景...";

} // namespace

template <class Args, class Handler>
void ChangeSceneProcedure::ListenTo(auto id, Handler handle) {
    // Events of one id reach all who listen for it, so those that carry other user data are
    // dropped here. Registering under this procedure lets ListeningProcedure::OnLeave remove the
    // handlers together.
    GameFacade::Event()->Register(id, this, [this, handle](Base::Object*, const Args& e) {
        if (e.UserData == this) {
            handle(e);
        }
    });
}

void ChangeSceneProcedure::OnEnter() {
    ZellDebug::Log("Pro >> ChangeScene...");
    m_Step = Step::Unloading;
    EscapeKeyListener::SetListening(true);

    ListenTo<OpenUIPanelSuccessEventArgs>(MsgEvent::UI::OpenUISuccess,
                                          [this](const auto& e) { OnLoadingPanelOpened(e); });
    ListenTo<OpenUIPanelFailureEventArgs>(MsgEvent::UI::OpenUIFailure, [](const auto& e) {
        ZellDebug::LogError("打开UI界面 '{0}' 失败,原因 '{1}'", e.UIPanelAssetName, e.ErrorMessage);
    });
    ListenTo<LoadSceneUpdateEventArgs>(MsgEvent::Scene::LoadSceneUpdate, [this](const auto& e) {
        ZellDebug::Log(">>>>场景 '{0}' 加载进度 '{1:P0}'", e.SceneAssetName, e.Progress);
        // The panel needs no check here or in the two handlers below: the scene is requested only
        // after OnLoadingPanelOpened has stored it.
        m_SceneLoadingPanel->SetProgress(e.Progress, kBuilding);
    });
    ListenTo<LoadSceneSuccessEventArgs>(MsgEvent::Scene::LoadSceneSuccess, [this](const auto& e) {
        m_SceneLoadingPanel->SetProgress(1, "构建互动场景成功");
        ZellDebug::Log(">>>>场景 '{0}' 加载成功", e.SceneAssetName);
        m_Step = Step::Complete;
    });
    ListenTo<LoadSceneFailureEventArgs>(MsgEvent::Scene::LoadSceneFailure, [this](const auto& e) {
        m_SceneLoadingPanel->SetProgress(0, "构建互动场景失败");
        ZellDebug::LogError(">>>>场景 '{0}' 加载失败,错误信息 '{1}'", e.SceneAssetName, e.ErrorMessage);
        // Loading had switched the default event system off. The step stays at Loading, in which
        // OnUpdate does nothing, so the panel keeps showing the failure.
        GameFacade::CustomData()->SetDefaultEventSysActive(true);
    });

    ChangeSceneHelper::StopSoundsAndEntities();
    ChangeSceneHelper::ClearStage();
}

void ChangeSceneProcedure::OnUpdate(float /*elapseSeconds*/, float /*realElapseSeconds*/) {
    if (m_Step == Step::Unloading && GameFacade::Scene()->GetUnloadingSceneAssetNames().empty()) {
        // The step changes before the panel is requested, so later updates do not request a second
        // one.
        m_Step = performFsm->HasData(FsmData_NextScene) ? Step::Loading : Step::Complete;
        if (m_Step == Step::Loading) {
            UIExtension::OpenUIPanel<LoadingPanelH>(this);
        }
    } else if (m_Step == Step::Complete) {
        GameFacade::CustomData()->SetDefaultEventSysActive(Engine::UI::EventSystem::ActiveCount() < 2);
        if (performFsm->HasData(FsmData_NextProcedure)) {
            ChangeState(performFsm->GetValue<ZellFramework::VarType>(FsmData_NextProcedure));
        } else {
            ZellDebug::LogError("未设置下一跳转流程,回到首页");
            ChangeState<HomeWebProcedure>();
        }
    }
}

void ChangeSceneProcedure::OnLeave(bool isShutdown) {
    // The handlers go first, so no late event can reach the panel once the member is empty.
    ListeningProcedure::OnLeave(isShutdown);
    if (const auto panel = std::exchange(m_SceneLoadingPanel, nullptr)) {
        panel->Close(isShutdown, nullptr);
    }
    // Otherwise the next visit would load this scene again, even if it was meant only to clear the
    // stage. The next procedure's entry stays stored.
    performFsm->RemoveData(FsmData_NextScene);
}

void ChangeSceneProcedure::OnLoadingPanelOpened(const OpenUIPanelSuccessEventArgs& e) {
    GameFacade::CustomData()->SetDefaultCameraActive(true);
    m_SceneLoadingPanel = e.UIPanel->Logic<LoadingPanelH>();
    m_SceneLoadingPanel->SetProgress(0, kBuilding);
    const auto* next = performFsm->GetData<ZellFramework::VarString>(FsmData_NextScene);
    // The entry may exist and still hold no name. The change then goes on without a scene.
    if (next == nullptr || !next->Value) {
        ZellDebug::LogError("未指定下一个场景");
        m_Step = Step::Complete;
        return;
    }
    ZellDebug::Log("下一个场景:{0}", *next->Value);
    // Off while the scene loads; the failure handler switches it on again, and on success OnUpdate
    // decides by the number of active event systems.
    GameFacade::CustomData()->SetDefaultEventSysActive(false);
    GameFacade::Scene()->LoadScene(GMUtility::Asset::GetSceneAsset(*next->Value), AssetPriority::SceneAsset, this);
}

} // namespace GM

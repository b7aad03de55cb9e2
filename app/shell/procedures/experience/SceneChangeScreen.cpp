#include "app/shell/procedures/experience/SceneChangeScreen.h"

#include "app/shell/services/ChangeSceneHelper.h"
#include "app/shell/services/CustomDataComp.h"
#include "app/shell/services/GMConstant.h"
#include "app/shell/services/GMUtility.h"
#include "app/shell/services/GameFacade.h"
#include "app/ui/panels/LoadingPanels.h"
#include "app/ui/panels/UIExtension.h"
#include "framework/host/EventComp.h"
#include "framework/presentation/host/scene/SceneComp.h"

namespace GM {
namespace {

using namespace ZellStage::Runtime;

constexpr std::string_view kBuilding = "正在构建互动场景...";

} // namespace

template <class Args, class Handler>
void SceneChangeScreen::ListenTo(auto id, Handler handle) {
    GameFacade::Event()->Register(id, this, [this, handle](Base::Object*, const Args& e) {
        if (e.UserData == this && m_Panel) {
            handle(e);
        }
    });
}

void SceneChangeScreen::Open(std::string sceneName, float delay) {
    m_SceneName = std::move(sceneName);
    m_IsComplete = m_SceneName.empty();
    ListenToScene();
    ChangeSceneHelper::StopSoundsAndEntities();
    ChangeSceneHelper::ClearStage();
    if (!m_IsComplete) {
        m_Panels.Expect(UIExtension::OpenUIPanel<LoadingPanelH>(this), m_Panel, [this, delay] {
            m_Panel->SetProgress(0, kBuilding);
            m_SecondsToLoad = delay;
        });
    }
}

void SceneChangeScreen::ListenToScene() {
    using Id = MsgEvent::Scene;
    ListenTo<LoadSceneUpdateEventArgs>(Id::LoadSceneUpdate,
                                       [this](const auto& e) { m_Panel->SetProgress(e.Progress, kBuilding); });
    ListenTo<LoadSceneDependencyAssetEventArgs>(Id::LoadSceneDependencyAsset, [this](const auto& e) {
        ZellDebug::Log(">>>>场景 '{0}' 加载依赖资源 '{1}',计数 '{2}/{3}'", e.SceneAssetName, e.DependencyAssetName,
                       e.LoadedCount, e.TotalCount);
        m_Panel->SetProgress(static_cast<float>(e.LoadedCount) / static_cast<float>(std::max(e.TotalCount, 1)),
                             kBuilding);
    });
    ListenTo<LoadSceneSuccessEventArgs>(Id::LoadSceneSuccess, [this](const auto& e) {
        GameFacade::CustomData()->SetDefaultCameraActive(false);
        m_Panel->SetProgress(1, "构建互动场景成功");
        ZellDebug::Log(">>>>场景 '{0}' 加载成功", e.SceneAssetName);
        m_IsComplete = true;
    });
    ListenTo<LoadSceneFailureEventArgs>(Id::LoadSceneFailure, [this](const auto& e) {
        m_Panel->SetProgress(0, "构建互动场景失败");
        ZellDebug::LogError(">>>>场景 '{0}' 加载失败,错误信息 '{1}'", e.SceneAssetName, e.ErrorMessage);
    });
}

bool SceneChangeScreen::Update(float elapseSeconds) {
    if (m_SecondsToLoad) {
        *m_SecondsToLoad -= elapseSeconds;
    }
    if (m_SecondsToLoad && *m_SecondsToLoad <= 0) {
        m_SecondsToLoad.reset();
        ZellDebug::Log("下一个场景:{0}", m_SceneName);
        GameFacade::CustomData()->SetDefaultEventSysActive(false);
        GameFacade::Scene()->LoadScene(GMUtility::Asset::GetSceneAsset(m_SceneName),
                                       GMConstant::AssetPriority::SceneAsset, this);
    }
    return m_IsComplete;
}

void SceneChangeScreen::Close(bool isShutdown) {
    if (const auto events = GameFacade::Event()) {
        events->UnRegisterAll(this);
    }
    m_SecondsToLoad.reset();
    m_Panels.Cancel();
    ClosePanel(m_Panel, isShutdown);
}

} // namespace GM

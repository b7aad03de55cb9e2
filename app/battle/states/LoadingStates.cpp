#include "app/battle/states/LoadingStates.h"

#include "app/battle/states/SituationBattleState.h"
#include "app/battle/states/StartBattleState.h"
#include "app/shell/procedures/experience/ExperienceResources.h"
#include "app/shell/services/CustomDataComp.h"
#include "app/shell/services/GMConstant.h"
#include "app/shell/services/GMUtility.h"
#include "app/ui/panels/LoadingPanels.h"
#include "app/ui/panels/UIExtension.h"
#include "app/ui/panels/UpdateResourcePanel.h"
#include "framework/presentation/host/entity/EntityComp.h"
#include "framework/presentation/host/scene/SceneComp.h"
#include "framework/presentation/host/sound/SoundComp.h"

namespace GM {
namespace {

using namespace ZellStage::Runtime;

/// Seconds for which a cover is on the screen before the work behind it begins.
constexpr float kCoverDelay = 0.25F;
constexpr std::string_view kBuilding = "正在构建互动场景...";

} // namespace

void TransferBattleState::OnEnter() {
    ZellDebug::Log("State >> BattleTransfer...");
    if (ExperienceResources::AreDownloaded()) {
        if (owner->list_ResGroupNames.empty()) {
            ZellDebug::LogError("未找到要更新的资源组名单列表");
            return;
        }
        if (ExperienceResources::FirstIncompleteGroup(owner->list_ResGroupNames)) {
            ChangeState<UpdateResBattleState>();
            return;
        }
        ZellDebug::Log("当前XJBattle的资源组名单列表已全部更新完成");
    }
    if (owner->m_NextScene.empty()) {
        ChangeState<PreloadBattleState>();
    } else {
        ChangeState<ChangeBattleSceneState>();
    }
}

void UpdateResBattleState::OnEnter() {
    ZellDebug::Log("State >> UpdateRes...");
    m_UpdateResourcesComplete = false;
    m_Screen.Open(owner->list_ResGroupNames, {this, [this](bool success) {
                                                  m_UpdateResourcesComplete = success;
                                                  if (!success) {
                                                      ChangeState<TransferBattleState>();
                                                  }
                                              }});
}

void UpdateResBattleState::OnUpdate(float /*elapseSeconds*/, float /*realElapseSeconds*/) {
    if (m_UpdateResourcesComplete) {
        ChangeState<TransferBattleState>();
    }
}

void UpdateResBattleState::OnLeave(bool isShutdown) {
    BaseBattleState::OnLeave(isShutdown);
    m_Screen.Close(isShutdown);
}

std::string UpdateResBattleState::GetByteLengthString(std::int64_t byteLength) {
    constexpr std::string_view kUnits[] = {"Bytes", "KB", "MB", "GB", "TB", "PB", "EB"};
    auto amount = static_cast<double>(byteLength);
    std::size_t unit = 0;
    for (; amount >= 1024; ++unit) {
        amount /= 1024;
    }
    return Base::Format(unit == 0 ? "{0:F0} {1}" : "{0:F2} {1}", amount, kUnits[unit]);
}

void PreloadBattleState::OnEnter() {
    ZellDebug::Log("State >> [Battle]Preload...");
    m_TextsLoad.emplace(owner->texts);
}

void PreloadBattleState::OnUpdate(float /*elapseSeconds*/, float /*realElapseSeconds*/) {
    if (m_TextsLoad->HasSucceeded() &&
        owner->SetNextScene(XJBattleProcedure::SituationSceneID, Base::Type::Of<SituationBattleState>())) {
        ChangeState<ChangeBattleSceneState>();
    }
}

void PreloadBattleState::OnLeave(bool isShutdown) {
    BaseBattleState::OnLeave(isShutdown);
    m_TextsLoad.reset();
}

void ChangeBattleSceneState::OnEnter() {
    ZellDebug::Log("State >> ChangeScene...");
    m_Timer.reset();
    ListenToScene();
    GameFacade::Sound()->StopAllLoadingSounds();
    GameFacade::Sound()->StopAllLoadedSounds();
    GameFacade::Entity()->HideAllLoadingEntities();
    GameFacade::Entity()->HideAllLoadedEntities();
    ChangeSceneHelper::ClearStage();

    m_IsChangeSceneComplete = owner->m_NextScene.empty();
    if (!m_IsChangeSceneComplete) {
        m_Panels.Expect(UIExtension::OpenUIPanel<LoadingPanelH>(this), m_SceneLoadingPanel, [this] {
            m_SceneLoadingPanel->SetProgress(0, kBuilding);
            m_Timer = 0;
        });
    }
}

void ChangeBattleSceneState::ListenToScene() {
    using Id = MsgEvent::Scene;
    ListenTo<LoadSceneSuccessEventArgs>(Id::LoadSceneSuccess, [this](const auto&) {
        GameFacade::CustomData()->SetDefaultCameraActive(false);
        m_SceneLoadingPanel->SetProgress(1, "构建互动场景成功");
        m_IsChangeSceneComplete = true;
    });
    ListenTo<LoadSceneFailureEventArgs>(Id::LoadSceneFailure, [this](const auto& e) {
        m_SceneLoadingPanel->SetProgress(0, "构建互动场景失败");
        ZellDebug::LogError(">>>>场景 '{0}' 加载失败,错误信息 '{1}'", e.SceneAssetName, e.ErrorMessage);
    });
    ListenTo<LoadSceneUpdateEventArgs>(
        Id::LoadSceneUpdate, [this](const auto& e) { m_SceneLoadingPanel->SetProgress(e.Progress, kBuilding); });
    ListenTo<LoadSceneDependencyAssetEventArgs>(Id::LoadSceneDependencyAsset, [this](const auto& e) {
        ZellDebug::Log(">>>>场景 '{0}' 加载依赖资源 '{1}',计数 '{2}/{3}'", e.SceneAssetName, e.DependencyAssetName,
                       e.LoadedCount, e.TotalCount);
        m_SceneLoadingPanel->SetProgress(
            static_cast<float>(e.LoadedCount) / static_cast<float>(std::max(e.TotalCount, 1)), kBuilding);
    });
}

void ChangeBattleSceneState::OnUpdate(float elapseSeconds, float /*realElapseSeconds*/) {
    if (m_Timer && (*m_Timer += elapseSeconds) >= kCoverDelay) {
        m_Timer.reset();
        LoadNextScene();
    }
    if (!m_IsChangeSceneComplete) {
        return;
    }
    if (owner->m_NextState) {
        ChangeState(owner->m_NextState);
    } else {
        ZellDebug::LogError("未设置下一跳转流程,回到首页");
        ChangeState<StartBattleState>();
    }
}

void ChangeBattleSceneState::LoadNextScene() {
    if (owner->m_NextScene.empty()) {
        ZellDebug::LogError("未指定下一个场景");
        m_IsChangeSceneComplete = true;
        return;
    }
    ZellDebug::Log("下一个场景:{0}", owner->m_NextScene);
    GameFacade::CustomData()->SetDefaultEventSysActive(false);
    GameFacade::Scene()->LoadScene(GMUtility::Asset::GetSceneAsset(owner->m_NextScene),
                                   GMConstant::AssetPriority::SceneAsset, this);
}

void ChangeBattleSceneState::OnLeave(bool isShutdown) {
    BaseBattleState::OnLeave(isShutdown);
    ClosePanel(m_SceneLoadingPanel, isShutdown);
    owner->m_NextScene.clear();
    owner->m_NextState = {};
}

void MaskBattleState::OnEnter() {
    ZellDebug::Log("State >> MaskBattleState...");
    GameFacade::UI()->CloseAllLoadingUIPanels();
    GameFacade::UI()->CloseAllLoadedUIPanels();
    if (const Engine::Template* cover = GameFacade::CustomData()->ResUpdatePanelTemplate()) {
        m_Cover = Engine::Instantiate(*cover);
        m_Cover->Require<UpdateResourcePanel>()->SetProgress(0, "正在校验资源文件...");
    }
    m_Timer = 0;
}

void MaskBattleState::OnUpdate(float elapseSeconds, float /*realElapseSeconds*/) {
    m_Timer += elapseSeconds;
    if (m_Timer < kCoverDelay) {
        return;
    }
    ExperienceResources::StoreHeldDownloads();
    ExperienceResources::StopRunningDownloads();
    if (std::exchange(owner->isGoingToReturnToHomeWeb, false)) {
        owner->LeaveForHomePage();
    } else {
        ChangeState<TransferBattleState>();
    }
}

void MaskBattleState::OnLeave(bool isShutdown) {
    BaseBattleState::OnLeave(isShutdown);
    Engine::Destroy(std::exchange(m_Cover, nullptr).Get());
}

} // namespace GM

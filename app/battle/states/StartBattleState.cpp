#include "app/battle/states/StartBattleState.h"

#include "app/battle/panels/StartPanel.h"
#include "app/battle/states/SituationBattleState.h"
#include "app/shell/procedures/experience/ExperienceResources.h"
#include "app/shell/procedures/experience/GroupUpdateScreen.h"
#include "app/shell/services/GMUtility.h"
#include "app/shell/services/SoundExtension.h"
#include "app/ui/panels/UIExtension.h"

namespace GM {
namespace {

constexpr std::string_view kUpdateFailed = "更新态势图资源失败";

} // namespace

void StartBattleState::OnEnter() {
    ZellDebug::Log("State >> StartBattle...");
    m_Panels.Expect(UIExtension::OpenUIPanel<StartPanel>(this), m_StartPanel, {this, &StartBattleState::OnPanelOpened});
}

void StartBattleState::OnPanelOpened() {
    m_StartPanel->StartGame.Add(this, [this] { ChangeState<SituationBattleState>(); });
    m_StartPanel->ReturnHomeWeb.Add(this, &StartBattleState::OnReturn);
    m_StartPanel->SetStartBtnOnOff(false);
    m_CurrentSoundID = SoundExtension::PlaySound(StartPanel::kJingle);
    OnGroupUpdated("", true);
}

void StartBattleState::OnGroupUpdated(const std::string& /*groupName*/, bool success) {
    if (!success) {
        ShowStatus(kUpdateFailed);
        return;
    }
    if (ExperienceResources::AreDownloaded()) {
        if (owner->list_ResGroupNames.empty()) {
            ZellDebug::LogError("未找到要更新的资源组名单列表");
            ShowStatus(kUpdateFailed);
            return;
        }
        if (const auto next = ExperienceResources::FirstIncompleteGroup(owner->list_ResGroupNames)) {
            UpdateGroup(*next);
            return;
        }
        ZellDebug::Log("当前XJBattle的资源组名单列表已全部更新完成");
    }
    ShowStatus("正在预加载资源 ");
    m_TextsLoad.emplace(owner->texts);
}

void StartBattleState::UpdateGroup(const std::string& groupName) {
    Dismiss(m_UpdateResHelper);
    m_UpdateResHelper = std::make_unique<UpdateResHelper>();
    m_UpdateResHelper->ResUpdateChanged.Add(this, [this](const auto&, const std::string& sizes, float progress) {
        ShowStatus(Base::Format("正在更新态势图资源({0}){1:P0}", sizes, progress));
    });
    m_UpdateResHelper->ResUpdateComplete.Add(this, &StartBattleState::OnGroupUpdated);
    m_UpdateResHelper->ResDownloadFinally.Add([](IABDownload& download) { download.InvokeCompleteCallback(); });
    m_UpdateResHelper->StartUpdateResources(groupName);
}

void StartBattleState::OnUpdate(float /*elapseSeconds*/, float /*realElapseSeconds*/) {
    if (m_TextsLoad && m_TextsLoad->HasEnded()) {
        ZellDebug::Log("XJBattle资源预加载完成");
        m_TextsLoad.reset();
        LoadSandTable();
    }
}

void StartBattleState::LoadSandTable() {
    const auto scene = ExperienceResources::SceneOfRow(XJBattleProcedure::SituationSceneID);
    if (!scene) {
        OnSandTableLoaded(false);
        return;
    }
    m_ChangeSceneHelper = std::make_unique<ChangeSceneHelper>();
    m_ChangeSceneHelper->LoadSceneChanged.Add(
        this, [this](float progress) { ShowStatus(Base::Format("正在构建互动场景 {0:P0}", progress)); });
    m_ChangeSceneHelper->LoadSceneDependencyAsset.Add(
        this, [this](float progress) { ShowStatus(Base::Format("正在预加载互动场景资源{0:P0}", progress)); });
    m_ChangeSceneHelper->LoadSceneComplete.Add(this, &StartBattleState::OnSandTableLoaded);
    m_ChangeSceneHelper->LoadScene(GMUtility::Asset::GetSceneAsset(*scene));
}

void StartBattleState::OnSandTableLoaded(bool success) {
    ShowStatus(success ? "" : "互动场景构建失败");
    m_StartPanel->SetStartBtnOnOff(success);
}

void StartBattleState::OnReturn() {
    if (!m_ChangeSceneHelper || !m_ChangeSceneHelper->IsLoading()) {
        owner->ReturnToHomeWeb(false);
    }
}

void StartBattleState::ShowStatus(std::string_view line) const {
    m_StartPanel->SetLoadingContent(line);
}

void StartBattleState::OnLeave(bool isShutdown) {
    BaseBattleState::OnLeave(isShutdown);
    m_TextsLoad.reset();
    Dismiss(m_UpdateResHelper);
    ExperienceResources::StopRunningDownloads();
    Dismiss(m_ChangeSceneHelper);
    ClosePanel(m_StartPanel, isShutdown);
    ExperienceResources::StopSound(m_CurrentSoundID);
}

} // namespace GM

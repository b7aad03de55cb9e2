/*
 * Shows the title page and, once its panel is open, starts the loader, which OnUpdate then drives
 * and which reports its status through the panel. When the loader calls ready, the start button is
 * switched on and leads to the sand table. On leaving, the loader is stopped before the panel that
 * its callbacks use is closed.
 */
#include "app/battle/states/StartBattleState.h"

#include "app/battle/panels/StartPanel.h"
#include "app/battle/states/LoadingStates.h"
#include "app/shell/services/SoundExtension.h"
#include "app/ui/panels/UIExtension.h"

namespace GM {

void StartBattleState::OnEnter() {
    ZellDebug::Log("State >> StartBattle...");
    m_Panels.Expect(UIExtension::OpenUIPanel<StartPanel>(this), m_StartPanel, {this, &StartBattleState::OnPanelOpened});
}

void StartBattleState::OnPanelOpened() {
    m_StartPanel->StartGame.Add(this, [this] { ChangeState<SituationBattleState>(); });
    m_StartPanel->ReturnHomeWeb.Add(this, [this] {
        // A wish to go home while the scene is loading is dropped, not remembered.
        if (!m_Loader.IsLoadingScene()) {
            owner->ReturnToHomeWeb(false);
        }
    });
    // Switched off before the loader starts, so that its ready callback has the last word.
    m_StartPanel->SetStartBtnOnOff(false);
    m_CurrentSoundID = SoundExtension::PlaySound(StartPanel::kJingle);
    m_Loader.Start({
        .logName = std::string(BattleLoading::kLogName),
        .resourceName = "态势图",
        .groupNames = owner->list_ResGroupNames,
        .readTexts = {owner.Get(), &XJBattleProcedure::ReadTexts},
        .sceneId = XJBattleProcedure::SituationSceneID,
        .showStatus = {m_StartPanel.Get(), &StartPanel::SetLoadingContent},
        .ready = [this] { m_StartPanel->SetStartBtnOnOff(true); },
    });
}

void StartBattleState::OnUpdate(float /*elapseSeconds*/, float /*realElapseSeconds*/) {
    m_Loader.Update();
}

void StartBattleState::OnLeave(bool isShutdown) {
    BaseBattleState::OnLeave(isShutdown);
    m_Loader.Stop();
    ClosePanel(m_StartPanel, isShutdown);
    ExperienceResources::StopSound(m_CurrentSoundID);
}

} // namespace GM

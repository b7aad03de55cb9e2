/*
 * Puts up a progress cover, lets kLoadDelay seconds go by, then stores the held downloads, aborts
 * the running ones and goes on to the home page or to the transfer state.
 */
#include "app/battle/states/LoadingStates.h"

#include "app/shell/services/CustomDataComp.h"
#include "app/ui/panels/UpdateResourcePanel.h"
#include "framework/presentation/host/ui/UIComp.h"

namespace GM {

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
    if (m_Timer < BattleLoading::kLoadDelay) {
        return;
    }
    ExperienceResources::StoreHeldDownloads();
    ExperienceResources::StopRunningDownloads();
    // The flag is cleared as it is read, so a later pass through this state goes to the transfer
    // unless a return home has been asked for again.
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

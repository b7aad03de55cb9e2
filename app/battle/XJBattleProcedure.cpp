#include "app/battle/XJBattleProcedure.h"

#include "app/battle/states/LoadingStates.h"
#include "app/battle/states/ReviewBattleState.h"
#include "app/battle/states/SituationBattleState.h"
#include "app/battle/states/StartBattleState.h"
#include "app/shell/procedures/experience/ExperienceResources.h"
#include "app/shell/procedures/experience/GroupUpdateScreen.h"
#include "app/shell/services/EscapeKeyListener.h"

namespace GM {

std::string XJBattleProcedure::GroupOfBattle(int index) {
    return Base::Format("Battle{0}", 1001 + index);
}

void XJBattleProcedure::CreateUnitStates() {
    list_UnitStates =
        ZellFramework::MakeStates<XJBattleProcedure, DefaultbattleState, ChangeBattleSceneState, SituationBattleState,
                                  ReviewBattleState, PreloadBattleState, UpdateResBattleState, TransferBattleState,
                                  StartBattleState, MaskBattleState>();
}

void XJBattleProcedure::OnEnter() {
    ZellDebug::Log("Pro >> XJBattle...");
    InitUnitStateFsm();
    list_ResGroupNames = {"Battle"};
    EscapeKeyListener::SetListening(true);
    ChangePState<StartBattleState>();
}

void XJBattleProcedure::OnLeave(bool /*isShutdown*/) {
    EscapeKeyListener::SetListening(false);
    DestroyUnitStateFsm();
    m_NextScene.clear();
    m_NextState = {};
    m_LastTimelinePoint = 0;
    m_LastTimeSelection = {};
    m_CurBattleID = 0;
    texts = {};
    list_ResGroupNames.clear();
    isGoingToReturnToHomeWeb = false;
    DisposeBackGroundDownload();
}

bool XJBattleProcedure::SetNextScene(int sceneId, Base::Type nextState) {
    const auto scene = ExperienceResources::SceneOfRow(sceneId);
    if (scene) {
        m_NextScene = *scene;
        m_NextState = nextState;
    }
    return scene.has_value();
}

AsyncUpdateResHelper* XJBattleProcedure::CreateResUpdateHelper() {
    if (m_UpdateResHelper) {
        return nullptr;
    }
    m_UpdateResHelper = std::make_unique<AsyncUpdateResHelper>();
    return m_UpdateResHelper.get();
}

void XJBattleProcedure::CloseResUpdateHelper() {
    Dismiss(m_UpdateResHelper);
}

void XJBattleProcedure::DisposeBackGroundDownload() {
    CloseResUpdateHelper();
    ExperienceResources::StoreHeldDownloads();
    ExperienceResources::StopRunningDownloads();
}

void XJBattleProcedure::ReturnToHomeWeb(bool goToMask) {
    ZellDebug::Log("回到主界面场景");
    if (goToMask) {
        isGoingToReturnToHomeWeb = true;
        ChangePState<MaskBattleState>();
    } else {
        LeaveForHomePage();
    }
}

} // namespace GM

/*
 * Runs a visit to the battle: OnEnter builds the state machine and starts it, the states share the
 * procedure's public fields, and OnLeave puts everything back for the next visit. It also owns the
 * single background updater, which states borrow by raw pointer.
 */
#include "app/battle/XJBattleProcedure.h"

#include "app/battle/states/LoadingStates.h"
#include "app/battle/states/ReviewBattleState.h"
#include "app/battle/states/SituationBattleState.h"
#include "app/battle/states/StartBattleState.h"
#include "app/shell/procedures/experience/ExperienceResources.h"
#include "app/shell/services/EscapeKeyListener.h"

namespace GM {

// Index 0 gives Battle1001, and the last battle, index 4, gives Battle1005.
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
    // Comes last, because the start state needs the machine and may read what is set above.
    ChangePState<StartBattleState>();
}

void XJBattleProcedure::OnLeave(bool /*isShutdown*/) {
    EscapeKeyListener::SetListening(false);
    DestroyUnitStateFsm();
    // The procedure object outlives a visit, so whatever is not reset here would leak into the
    // next one.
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

void XJBattleProcedure::ReadTexts(ConfigLoad& load) {
    load.Read("BattleIntroduce", "战场旁白文档", texts.list_BattleIntroduce);
    load.Read("HotspotInfo", "战场热点文档", texts.list_HotspotDatas);
}

AsyncUpdateResHelper* XJBattleProcedure::CreateResUpdateHelper() {
    if (m_UpdateResHelper) {
        return nullptr;
    }
    m_UpdateResHelper = std::make_unique<AsyncUpdateResHelper>();
    // The procedure keeps ownership; the pointer is good until CloseResUpdateHelper.
    return m_UpdateResHelper.get();
}

void XJBattleProcedure::CloseResUpdateHelper() {
    ExperienceResources::Dismiss(m_UpdateResHelper);
}

void XJBattleProcedure::DisposeBackGroundDownload() {
    CloseResUpdateHelper();
    // Files that have already arrived are stored before the unfinished downloads are stopped.
    ExperienceResources::StoreHeldDownloads();
    ExperienceResources::StopRunningDownloads();
}

void XJBattleProcedure::ReturnToHomeWeb(bool goToMask) {
    ZellDebug::Log("回到主界面场景");
    if (goToMask) {
        // Set before the state changes, so that it already holds for whatever the change runs.
        isGoingToReturnToHomeWeb = true;
        ChangePState<MaskBattleState>();
    } else {
        LeaveForHomePage();
    }
}

} // namespace GM

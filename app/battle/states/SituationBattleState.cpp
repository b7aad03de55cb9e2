/*
 * Runs the sand table: opens its panels in turn, passes the visitor's choices to the timeline
 * manager, picks the background music from the timeline's time and lets the battles' downloads go
 * on meanwhile. Each panel is wired in its own "opened" handler, since it opens asynchronously.
 * The selection and the time reached are kept in the owner, so they outlive a visit to a battle
 * and lead back to the same place. Every start of the timeline passes through MoveTo, and
 * m_IsMoving tells the stop that a move causes from the timeline's real end.
 */
#include "app/battle/states/SituationBattleState.h"

#include "app/battle/panels/EndPanel.h"
#include "app/battle/panels/SituationPanel.h"
#include "app/battle/panels/StartPanel.h"
#include "app/battle/states/LoadingStates.h"
#include "app/battle/states/ReviewBattleState.h"
#include "app/battle/timeline/SituationTLManager.h"
#include "app/shell/procedures/experience/ExperienceResources.h"
#include "app/shell/services/SoundExtension.h"
#include "app/ui/panels/UIExtension.h"
#include "engine/scene/Scenes.h"
#include "engine/timeline/Director.h"
#include "framework/resource/host/ResourceComp.h"

namespace GM {
namespace {

using Kind = TimelineSelection::Kind;

// Rows of the "BGM" table, and the seconds of the timeline at which the first two begin.
constexpr int kCampaignMusic = 2;
constexpr int kAftermathMusic = 3;
constexpr int kEndMusic = 4;
constexpr float kCampaignMusicFrom = 0.9F;
constexpr float kAftermathMusicFrom = 508.65F;

} // namespace

// These two handlers are added once, because m_Downloads lives as long as the state. Those on the
// controller are added at each entry and removed in OnLeave.
SituationBattleState::SituationBattleState() {
    m_Downloads.GroupEnded.Add(this, &SituationBattleState::SyncAudio);
    m_Downloads.Changed.Add(this, [this](int battle, float progress, std::string_view line) {
        if (m_SituationPanel) { // The downloads go on behind the other two panels.
            m_SituationPanel->RefreshLoadingInfo(battle, progress, line);
        }
    });
}

void SituationBattleState::OnEnter() {
    ZellDebug::Log("State >> Situation...");
    // Zero matches no row in use, so OnUpdate starts the music afresh on every entry.
    m_CurBGMID = 0;
    m_BattleController = Engine::Scenes::FindComponent<SituationTLManager>();
    if (!m_BattleController) {
        ZellDebug::LogError("无法获取到 '态势图控制器SituationBattleController'");
        return;
    }
    m_BattleController->TimelinePlay.Add(this, [this] { ShowWaitingToPlay(false); });
    m_BattleController->TimelineStop.Add(this, &SituationBattleState::OnTimelineStop);
    m_BattleController->SplashComplete.Add(this, &SituationBattleState::StartFromBeginning);
    m_BattleController->ShowFPS(GameFacade::Resource()->UseTestABPath());
    // A saved time above zero means a return from a battle, so the panel opens at once. Otherwise
    // Init plays the splash, and its SplashComplete leads to StartFromBeginning.
    if (owner->m_LastTimelinePoint > 0) {
        OpenSituationPanel();
    } else {
        m_BattleController->Init();
    }
}

void SituationBattleState::StartFromBeginning() {
    // Reached from the splash and from the start panel's button alike. The selection is reset so
    // that a new run does not begin at the point picked in the last one.
    owner->m_LastTimeSelection = {};
    ClosePanel(m_StartPanel);
    ExperienceResources::StopSound(m_CurrentSoundID);
    OpenSituationPanel();
}

void SituationBattleState::OpenSituationPanel() {
    m_Panels.Expect(UIExtension::OpenUIPanel<SituationPanel>(this), m_SituationPanel,
                    {this, &SituationBattleState::OnSituationPanelOpened});
}

void SituationBattleState::OnSituationPanelOpened() {
    SituationPanel& panel = *m_SituationPanel;
    panel.RestoreScene.Add(this, &SituationBattleState::OnBattleChosen);
    panel.SelectScenePoint.Add(this, [this](int index) { MoveTo({Kind::Scene, index}, 0); });
    panel.SelectTimePoint.Add(this, [this](int index) { MoveTo({Kind::Time, index}, 0); });
    panel.SelectArmyPoint.Add(this, [this](int index) { MoveTo({Kind::Army, index}, 0); });
    panel.ReturnHomeWeb.Add(this, &SituationBattleState::OnReturn);
    panel.PlayOrPauseTimeline.Add(
        this, [this](bool play) { play ? m_BattleController->ResumeTimeline() : m_BattleController->PauseTimeline(); });
    panel.InitSceneDropdown(CampaignTimeline::NamesOf(m_BattleController->ScenePoints()));
    panel.InitTimeDropdown(CampaignTimeline::NamesOf(m_BattleController->TimePoints()));
    panel.InitArmyDropdown(CampaignTimeline::NamesOf(m_BattleController->ArmyPoints()));

    // The saved time is used up here, so only the first opening after a battle resumes at it. The
    // move comes before the controller's OnEnter, which begins listening to the director, so the
    // stop inside this move is not reported.
    MoveTo(owner->m_LastTimeSelection, std::exchange(owner->m_LastTimelinePoint, 0));
    m_BattleController->OnEnter();
    m_Downloads.Start(*owner);
}

void SituationBattleState::MoveTo(TimelineSelection selection, double time) {
    owner->m_LastTimeSelection = selection;
    // A kind that is neither Scene nor Time is taken as Army.
    const auto move = selection.kind == Kind::Scene  ? &SituationTLManager::MoveToScenePoint
                      : selection.kind == Kind::Time ? &SituationTLManager::MoveToTimePoint
                                                     : &SituationTLManager::MoveToArmyPoint;
    // The manager calls this before its move returns, even when the index is out of range, so the
    // flag and the mask are cleared in either case.
    const auto arrived = [this, time] {
        m_IsMoving = false;
        m_SituationPanel->CloseMask();
        m_BattleController->PlayTimeline();
        // With a saved time of 120 the timeline is played and at once paused there; with 0 it
        // plays on. The play cannot be left out, as a newly selected point counts only from a
        // fresh play. The button is set last because PlayTimeline raises TimelinePlay, which sets
        // it the other way.
        if (time != 0) {
            m_BattleController->PauseTimeline();
            ShowWaitingToPlay(true);
        }
    };
    // Set before the call, since the director is stopped inside it and OnTimelineStop must already
    // see the flag.
    m_IsMoving = true;
    ((*m_BattleController).*move)(selection.index, {this, arrived}, static_cast<float>(time));
}

void SituationBattleState::ShowWaitingToPlay(bool waiting) const {
    if (m_SituationPanel) {
        m_SituationPanel->SetPlayOrPauseBtn(waiting);
    }
}

void SituationBattleState::SyncAudio() {
    if (m_BattleController) {
        m_BattleController->SyncAudio();
    }
}

void SituationBattleState::OnUpdate(float /*elapseSeconds*/, float /*realElapseSeconds*/) {
    const Engine::Director* director = m_BattleController ? m_BattleController->SituationDirector() : nullptr;
    if (director == nullptr || director->State() != Engine::PlayState::Playing ||
        director->Time() <= kCampaignMusicFrom) {
        return;
    }
    // At 100 seconds this gives row 2, at 600 seconds row 3.
    const int music = director->Time() < kAftermathMusicFrom ? kCampaignMusic : kAftermathMusic;
    // The choice is stored and compared with the one before, so the music starts once per change
    // and not on every frame. A jump back from 600 to 100 seconds switches it back too.
    if (std::exchange(m_CurBGMID, music) != music) {
        SoundExtension::PlayBGM(music);
    }
}

void SituationBattleState::OnTimelineStop() {
    ShowWaitingToPlay(true);
    if (m_IsMoving) {
        return;
    }
    ZellDebug::Log("Timeline正常播放结束");
    SoundExtension::StopBGM(0.5F);
    // Forgetting the row lets OnUpdate start the same music again after a restart.
    m_CurBGMID = 0;
    ClosePanel(m_SituationPanel);
    m_Panels.Expect(UIExtension::OpenUIPanel<EndPanel>(this), m_EndPanel,
                    {this, &SituationBattleState::OnEndPanelOpened});
}

void SituationBattleState::OnEndPanelOpened() {
    m_EndPanel->ReStartGame.Add(this, &SituationBattleState::OnRestart);
    m_EndPanel->ReturnHomeWeb.Add(this, &SituationBattleState::OnReturn);
    m_EndPanel->InitPanel(owner->texts.Introduction(BattleIntroduce::kEndTextId).Content);
    // Detaches the manager from the director but keeps the manager itself. After a restart
    // OnSituationPanelOpened calls its OnEnter again, so there is one subscription at a time.
    m_BattleController->OnLeave();
    PlayJingle(EndPanel::kJingle);
    SoundExtension::PlayBGM(kEndMusic);
}

void SituationBattleState::OnRestart() {
    ZellDebug::Log("重新开始游戏");
    ClosePanel(m_EndPanel);
    ExperienceResources::StopSound(m_CurrentSoundID);
    SoundExtension::StopBGM(1);
    m_Panels.Expect(UIExtension::OpenUIPanel<StartPanel>(this), m_StartPanel,
                    {this, &SituationBattleState::OnStartPanelOpened});
}

void SituationBattleState::OnStartPanelOpened() {
    m_StartPanel->StartGame.Add(this, &SituationBattleState::StartFromBeginning);
    m_StartPanel->ReturnHomeWeb.Add(this, &SituationBattleState::OnReturn);
    PlayJingle(StartPanel::kJingle);
}

void SituationBattleState::PlayJingle(int soundId) {
    // The end and start panels share one sound id, so the earlier jingle is stopped before its id
    // is overwritten.
    ExperienceResources::StopSound(m_CurrentSoundID);
    m_CurrentSoundID = SoundExtension::PlaySound(soundId);
}

void SituationBattleState::OnBattleChosen(int index) {
    // Checked first, so a refused scene leaves the groups, the saved time and the current battle
    // as they were.
    if (!owner->SetNextScene(index, Base::Type::Of<ReviewBattleState>())) {
        return;
    }
    // A second visit to the same battle does not list its group twice.
    if (const std::string group = XJBattleProcedure::GroupOfBattle(index);
        std::ranges::count(owner->list_ResGroupNames, group) == 0) {
        owner->list_ResGroupNames.push_back(group);
    }
    // This is the time that OnSituationPanelOpened hands to MoveTo after the battle. It has to be
    // read before OnLeave stops the director.
    owner->m_LastTimelinePoint = m_BattleController->OnRestoreBattle();
    owner->m_CurBattleID = index;
    // Storing held files takes a moment, so that way leads through the covering state first.
    if (m_Downloads.HasHeldFiles()) {
        ChangeState<MaskBattleState>();
    } else {
        ChangeState<TransferBattleState>();
    }
}

void SituationBattleState::OnReturn() {
    owner->ReturnToHomeWeb(m_Downloads.HasHeldFiles());
}

void SituationBattleState::OnLeave(bool isShutdown) {
    BaseBattleState::OnLeave(isShutdown);
    SoundExtension::StopBGM(0.5F);
    m_Downloads.Stop();
    ClosePanel(m_StartPanel, isShutdown);
    ClosePanel(m_SituationPanel, isShutdown);
    ClosePanel(m_EndPanel, isShutdown);
    // With the reference emptied, OnUpdate and SyncAudio do nothing from here on. The handlers go
    // before the controller's OnLeave stops the director, so that this stop cannot open the end
    // panel.
    if (const auto controller = std::exchange(m_BattleController, nullptr)) {
        controller->TimelinePlay.RemoveAll(this);
        controller->TimelineStop.RemoveAll(this);
        controller->SplashComplete.RemoveAll(this);
        controller->OnLeave();
        controller->OnRelease();
    }
    ExperienceResources::StopSound(m_CurrentSoundID);
}

} // namespace GM

/*
 * Runs the visit to one battle. On entry it finds the scene's controller and opens the battle
 * panel, whose buttons are wired to the camera, the narration and the way back once it is open.
 * SetNarrating requests the sound on the first play; the success event, matched by serial id, then
 * starts the scrolling text and applies the latest wish to play or pause. Hotspot clicks come from
 * the controller and open a panel of their own.
 */
#include "app/battle/states/ReviewBattleState.h"

#include "app/battle/panels/BattlePanel.h"
#include "app/battle/panels/HotspotPanel.h"
#include "app/battle/scene/BaseBattleController.h"
#include "app/battle/states/LoadingStates.h"
#include "app/battle/states/SituationBattleState.h"
#include "app/shell/procedures/experience/ExperienceResources.h"
#include "app/shell/services/SoundExtension.h"
#include "app/ui/panels/UIExtension.h"
#include "engine/scene/Scenes.h"
#include "framework/presentation/host/sound/SoundComp.h"
#include "framework/resource/host/ResourceComp.h"

namespace GM {
namespace {

using namespace ZellStage::Runtime;

// The battle's index is added to this to get the sound's id: battle 2 plays 90003.
constexpr int kFirstNarration = 90001;
/// Seconds for which the text stands still at either end of the narration.
constexpr float kScrollRest = 2;

} // namespace

void ReviewBattleState::OnEnter() {
    ZellDebug::Log("State >> ReviewBattle...");
    ListenToNarration();
    m_BattleController = Engine::Scenes::FindComponent<BaseBattleController>();
    if (m_BattleController) {
        m_BattleController->ClickHotspotEvent.Add(this, &ReviewBattleState::OnHotspot);
        m_BattleController->Init();
        m_BattleController->ShowFPS(GameFacade::Resource()->UseTestABPath());
        m_Panels.Expect(UIExtension::OpenUIPanel<BattlePanel>(this), m_BattlePanel,
                        {this, &ReviewBattleState::OnPanelOpened});
    }
}

void ReviewBattleState::ListenToNarration() {
    ListenTo<PlaySoundSuccessEventArgs>(MsgEvent::Sound::PlaySoundSuccess, [this](const auto& e) {
        // The event is not tied to one sound, hence the match by id. An empty m_CurrentSoundID
        // equals no serial id, so nothing matches before the narration has been requested.
        if (e.SerialId == m_CurrentSoundID && e.SoundAgent) {
            m_BattlePanel->PlayScrollText(e.SoundAgent->Length(), kScrollRest, kScrollRest);
            // The visitor may have pressed pause while the sound was loading. Repeating the last
            // wish now reaches a sound that exists.
            SetNarrating(m_IsNarrating);
        }
    });
    ListenTo<PlaySoundFailureEventArgs>(MsgEvent::Sound::PlaySoundFailure, [this](const auto& e) {
        ZellDebug::LogError("播放音频 '{0}' 失败,原因 '{1}'", e.SoundAssetName, e.ErrorMessage);
        m_CurrentSoundID.reset();
    });
}

void ReviewBattleState::OnPanelOpened() {
    m_BattlePanel->BackToSituation.Add(this, &ReviewBattleState::OnBack);
    m_BattlePanel->SelectViewPoint.Add(this, [this](int index) { m_BattleController->ChangeCameraPosition(index); });
    m_BattlePanel->PlayOrPauseIntroduce.Add(this, &ReviewBattleState::SetNarrating);
    const BattleIntroduce introduction = owner->texts.Introduction(owner->m_CurBattleID);
    m_BattlePanel->InitViewPoints(m_BattleController->ViewPointCount(), introduction.ID, introduction.Title,
                                  introduction.Content);
}

void ReviewBattleState::SetNarrating(bool on) {
    m_IsNarrating = on;
    const auto sounds = GameFacade::Sound();
    // Without an id, play requests the sound and pause only records the wish. With an id that
    // HasSound does not know yet, neither branch acts, and the success event applies m_IsNarrating
    // later.
    if (!m_CurrentSoundID) {
        if (on) {
            m_CurrentSoundID = SoundExtension::PlaySound(kFirstNarration + owner->m_CurBattleID, nullptr, this);
        }
    } else if (sounds->HasSound(*m_CurrentSoundID)) {
        on ? sounds->ResumeSound(*m_CurrentSoundID) : sounds->PauseSound(*m_CurrentSoundID);
    }
}

void ReviewBattleState::OnHotspot(const HotspotInfo& hotspot) {
    // A hotspot whose title has no entry in the texts opens nothing.
    if (const HotspotData* data = owner->texts.FindHotspot(hotspot.title)) {
        ZellDebug::Log("点击到~~ {0}", data->Title);
        const auto exhibit =
            Base::UserData::Box(HotspotPanel::Exhibit{data->Title, data->Content, data->Url, hotspot.pic});
        m_Panels.Expect(UIExtension::OpenUIPanel<HotspotPanel>(exhibit), m_HotspotPanel);
    }
}

void ReviewBattleState::OnBack() {
    // When the scene is refused, the visitor stays in the battle.
    if (owner->SetNextScene(XJBattleProcedure::SituationSceneID, Base::Type::Of<SituationBattleState>())) {
        ChangeState<ChangeBattleSceneState>();
    }
}

void ReviewBattleState::OnLeave(bool isShutdown) {
    BaseBattleState::OnLeave(isShutdown);
    ClosePanel(m_HotspotPanel, /*isShutdown=*/true);
    ClosePanel(m_BattlePanel, isShutdown);
    // The reference is emptied before the controller is told to leave, so a repeated call would
    // find nothing to unhook.
    if (const auto controller = std::exchange(m_BattleController, nullptr)) {
        controller->ClickHotspotEvent.RemoveAll(this);
        controller->OnLeave();
    }
    ExperienceResources::StopSound(m_CurrentSoundID);
}

} // namespace GM

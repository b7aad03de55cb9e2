#pragma once

#include "app/battle/states/BattleDownloads.h"

namespace GM {

class EndPanel;
class SituationPanel;
class SituationTLManager;
class StartPanel;

/// The sand table. Its panels follow one another without a change of state: after the opening, the situation panel;
/// at the timeline's end, the end panel; on a restart, the start panel; then the situation panel again.
class SituationBattleState final : public BaseBattleState {
public:
    SituationBattleState();

    void OnEnter() override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
    void OnLeave(bool isShutdown) override;

    /// Brings the narration back in step with the timeline.
    void SyncAudio();

private:
    void StartFromBeginning();
    void OpenSituationPanel();
    void OnSituationPanelOpened();
    /// Leaves the timeline playing from its start, or paused at a later time.
    void MoveTo(TimelineSelection selection, double time);
    void ShowWaitingToPlay(bool waiting) const;
    void OnTimelineStop();
    void OnEndPanelOpened();
    void OnRestart();
    void OnStartPanelOpened();
    void OnBattleChosen(int index);
    void OnReturn();
    void PlayJingle(int soundId);

    Base::Ref<SituationTLManager> m_BattleController;
    Base::Ref<StartPanel> m_StartPanel;
    Base::Ref<SituationPanel> m_SituationPanel;
    Base::Ref<EndPanel> m_EndPanel;
    BattleDownloads m_Downloads;
    bool m_IsMoving = false; ///< A move stops the timeline, and that stop is not its end.
    int m_CurBGMID = 0;
    std::optional<int> m_CurrentSoundID;
};

} // namespace GM

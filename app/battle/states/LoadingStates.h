#pragma once

#include "app/battle/XJBattleProcedure.h"
#include "app/battle/states/SituationBattleState.h"
#include "app/battle/states/StartBattleState.h"
#include "app/shell/procedures/experience/LoadingStates.h"

// The states that the battle passes through between one scene and the next.

namespace GM {

class TransferBattleState;
class UpdateResBattleState;
class PreloadBattleState;
class ChangeBattleSceneState;

struct BattleLoading {
    using State = BaseBattleState;
    using Transfer = TransferBattleState;
    using Update = UpdateResBattleState;
    using Preload = PreloadBattleState;
    using ChangeScene = ChangeBattleSceneState;
    using Start = StartBattleState;
    using AfterPreload = SituationBattleState;

    static constexpr std::string_view kTransferLog = "State >> BattleTransfer...";
    static constexpr std::string_view kUpdateLog = "State >> [Battle]UpdateRes...";
    static constexpr std::string_view kPreloadLog = "State >> [Battle]Preload...";
    static constexpr std::string_view kLogName = "XJBattle";
    static constexpr int kSceneId = XJBattleProcedure::SituationSceneID;
    /// Seconds for which a cover is on the screen before the work behind it begins.
    static constexpr float kLoadDelay = 0.25F;
};

class TransferBattleState final : public TransferState<BattleLoading> {};
class UpdateResBattleState final : public UpdateResState<BattleLoading> {};
class PreloadBattleState final : public PreloadState<BattleLoading> {};
class ChangeBattleSceneState final : public ChangeSceneState<BattleLoading> {};

/// Covers the screen while the background downloads are stored or aborted, which may take a moment.
class MaskBattleState final : public BaseBattleState {
public:
    void OnEnter() override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
    void OnLeave(bool isShutdown) override;

private:
    Base::Ref<Engine::SceneObject> m_Cover;
    float m_Timer = 0;
};

} // namespace GM

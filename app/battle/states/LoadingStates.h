#pragma once

#include "app/battle/XJBattleProcedure.h"
#include "app/shell/procedures/experience/GroupUpdateScreen.h"

// The states that the battle passes through between one scene and the next.

namespace GM {

/// Decides, as it is entered, what must happen before the next scene: an update, the texts, or nothing.
class TransferBattleState final : public BaseBattleState {
public:
    void OnEnter() override;
};

/// Updates one group while the visitor waits, and goes back to the transfer, which tries again after a failure.
class UpdateResBattleState final : public BaseBattleState {
public:
    void OnEnter() override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
    void OnLeave(bool isShutdown) override;

    /// "512 Bytes", "1.50 KB", and so on.
    [[nodiscard]] static std::string GetByteLengthString(std::int64_t byteLength);

private:
    GroupUpdateScreen m_Screen;
    bool m_UpdateResourcesComplete = false;
};

/// Reads the texts, then sends the visitor to the sand table. It waits for ever if one cannot be read.
class PreloadBattleState final : public BaseBattleState {
public:
    void OnEnter() override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
    void OnLeave(bool isShutdown) override;

private:
    std::optional<BattleTextsLoad> m_TextsLoad;
};

/// Clears the stage, loads the procedure's next scene behind the loading panel, and enters its next state.
class ChangeBattleSceneState final : public BaseBattleState {
public:
    void OnEnter() override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
    void OnLeave(bool isShutdown) override;

private:
    void ListenToScene();
    void LoadNextScene();

    Base::Ref<LoadingPanelH> m_SceneLoadingPanel;
    std::optional<float> m_Timer; ///< From when the panel is open until the load begins.
    bool m_IsChangeSceneComplete = false;
};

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

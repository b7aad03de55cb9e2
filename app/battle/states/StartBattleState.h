#pragma once

#include "app/battle/XJBattleProcedure.h"
#include "app/shell/services/ChangeSceneHelper.h"
#include "app/shell/services/update/UpdateResHelper.h"

namespace GM {

class StartPanel;

/// The title page. Behind it the "Battle" group is updated, the texts are read and the sand table is loaded; only then
/// does its start button work.
class StartBattleState final : public BaseBattleState {
public:
    void OnEnter() override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
    void OnLeave(bool isShutdown) override;

private:
    void OnPanelOpened();
    void OnGroupUpdated(const std::string& groupName, bool success);
    void UpdateGroup(const std::string& groupName);
    void LoadSandTable();
    void OnSandTableLoaded(bool success);
    void OnReturn();
    void ShowStatus(std::string_view line) const;

    Base::Ref<StartPanel> m_StartPanel;
    std::optional<int> m_CurrentSoundID;
    std::unique_ptr<UpdateResHelper> m_UpdateResHelper;
    std::optional<BattleTextsLoad> m_TextsLoad; ///< While they are being read.
    std::unique_ptr<ChangeSceneHelper> m_ChangeSceneHelper;
};

} // namespace GM

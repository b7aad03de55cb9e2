#pragma once

#include "app/battle/XJBattleProcedure.h"
#include "app/shell/procedures/experience/ExperienceLoader.h"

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

    Base::Ref<StartPanel> m_StartPanel;
    std::optional<int> m_CurrentSoundID;
    ExperienceLoader m_Loader;
};

} // namespace GM

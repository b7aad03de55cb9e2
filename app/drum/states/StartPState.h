#pragma once

#include "app/drum/EditDrumProcedure.h"
#include "app/shell/procedures/experience/ExperienceLoader.h"

namespace GM {

class DrumStartPanel;

/// The title page. Behind it the "Drum" group is updated, the texts are read and the workshop is loaded; only then
/// does its start button work.
class StartPState final : public BaseEditDrumPState {
public:
    void OnEnter() override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
    void OnLeave(bool isShutdown) override;

private:
    void OnPanelOpened();

    Base::Ref<DrumStartPanel> m_StartPanel;
    ExperienceLoader m_Loader;
};

} // namespace GM

/*
 * Opens the editing panel for a step, wires its exit and return buttons, and closes it when the
 * step is left. A step calls OpenPanel directly, or OpenPanelWithDrum to wait for the drum first
 * and, if a view is given, for the camera too.
 */
#include "app/drum/states/EditingPState.h"

#include "app/ui/panels/UIExtension.h"

namespace GM {

void EditingPState::OnEnter() {
    ZellDebug::Log(">>>PState: {0}", GetType().Name());
}

void EditingPState::OnLeave(bool isShutdown) {
    BaseEditDrumPState::OnLeave(isShutdown);
    ClosePanel(m_Panel);
}

void EditingPState::OpenPanel() {
    m_Panels.Expect(UIExtension::OpenDrumUI<EditDrumPanel>(this), m_Panel, [this] {
        m_Panel->ClickExit.Add(this, &EditingPState::OnExit);
        m_Panel->ClickReturn.Add(this, &EditingPState::OnReturnLastPState);
        OnPanelOpened(*m_Panel);
    });
}

void EditingPState::OpenPanelWithDrum(const std::optional<DrumView>& view) {
    const auto arrived = [this] {
        // The camera may arrive in the frame in which the workshop has been left.
        if (performFsm && performFsm->CurrentState() == this) {
            OpenPanel();
        }
    };
    // `view` is copied into the callback, because the default argument is a temporary that is gone
    // once this method returns, while the drum may come later.
    WithDrum([=, this] {
        if (view) {
            Workshop().AddCameraMovementTask(view->angleH, view->angleV, view->distance, view->pivot, {this, arrived},
                                             view->fieldOfView);
        } else {
            OpenPanel();
        }
    });
}

void EditingPState::FreeCamera(float maxPitch, float minPitch, float furthest, float nearest) const {
    Workshop().SetCamLookAngleRange(maxPitch, minPitch);
    Workshop().SetCamZoomInOutRange(furthest, nearest);
    Workshop().SetCameraOnOff(true);
}

} // namespace GM

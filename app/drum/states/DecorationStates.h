#pragma once

#include "app/drum/states/EditingPState.h"

namespace GM {

/// The figures that stand round the face. They are highlighted until they are confirmed.
class SelectDrumDecoratePState final : public EditingPState {
public:
    void OnEnter() override;

private:
    void OnPanelOpened(EditDrumPanel& panel) override;
    void OnReturnLastPState() override;

    int m_Selection = 0;
};

/// The ears on the body, likewise.
class SelectDrumEarPState final : public EditingPState {
public:
    void OnEnter() override;

private:
    void OnPanelOpened(EditDrumPanel& panel) override;
    void OnReturnLastPState() override;

    int m_Selection = 0;
};

class SelectDrumPatternPState final : public EditingPState {
public:
    void OnEnter() override;

private:
    void OnPanelOpened(EditDrumPanel& panel) override;
    void OnReturnLastPState() override;

    int m_Selection = 0;
};

/// A few typed characters become a picture, which is then cut into the inside of the drum.
class StampDrumPState final : public EditingPState {
public:
    void OnEnter() override;
    void OnLeave(bool isShutdown) override;

private:
    void OnPanelOpened(EditDrumPanel& panel) override;
    void OnReturnLastPState() override;
    void OnCreateStamp(Engine::UI::RectTransform& frame);
    void OnScreenCaptureComplete(const EditDrumProcedure::Picture& picture);
    void OnSubmitStamp();
};

} // namespace GM

#pragma once

#include "app/drum/states/EditingPState.h"

namespace GM {

/// Shows a preview of each type that the visitor taps, and makes the drum of the one that is confirmed.
class SelectDrumTypePState final : public EditingPState {
public:
    void OnEnter() override;
    void OnLeave(bool isShutdown) override;

private:
    void OnPanelOpened(EditDrumPanel& panel) override;
    void OnReturnLastPState() override;
    void ListenToEntities();
    void OnSelectType(int index);
    void ShowPreviewOnceStageIsClear();
    void OnComfirmType();

    std::optional<int> m_Type;
    std::optional<int> m_PreviewId;
};

/// The sizes of face, body and foot, by dragging handles.
class ChangeDrumSizePState final : public EditingPState {
public:
    void OnEnter() override;
    void OnLeave(bool isShutdown) override;

private:
    void OnPanelOpened(EditDrumPanel& panel) override;
    void OnReturnLastPState() override;
    void OnComfirmSize();
};

/// The thickness of the wall, on a drum that is cut in half.
class ChangeDrumThicknessPState final : public EditingPState {
public:
    void OnEnter() override;
    void OnLeave(bool isShutdown) override;

private:
    void OnPanelOpened(EditDrumPanel& panel) override;
    void OnReturnLastPState() override;
};

} // namespace GM

#pragma once

#include "app/drum/states/EditingPState.h"

namespace GM {

class StoryPanel;

/// One narrated step of the story, by the number that the last state stored. Some steps first take a picture of the
/// drum, for their page and for the poster.
class StoryPState final : public BaseEditDrumPState {
public:
    /// Its row of the "Sound" table.
    static constexpr int kOpeningNarration = 50001;

    void OnEnter() override;
    void OnLeave(bool isShutdown) override;

private:
    using Picture = EditDrumProcedure::Picture;

    void OnPanelOpened();
    void ShowSmelting();
    /// Calls `taken` at the end of the frame, with a square picture as high as the screen.
    void Capture(const DrumView& view, bool nearFov, void (StoryPState::*taken)(const Picture&));
    void OnCaptureStep2(const Picture& picture);
    void OnCaptureStep4(const Picture& picture);
    void OnCaptureStep6(const Picture& picture);
    template <class State>
    void GoOnTo();

    Base::Ref<StoryPanel> m_Panel;
};

} // namespace GM

#pragma once

#include "app/ui/panels/DialogView.h"
#include "engine/scene/Component.h"

namespace GM {

/// The launch panel: a ring of progress, the app's version, and a dialog of its own.
class LoadingPanelV final : public Engine::Component {
public:
    /// Showing the app's version. Null when the first scene gives no template.
    [[nodiscard]] static LoadingPanelV* Create();

    /// Called by the button that SetReadPrivacy shows.
    Base::Action ClickReadPaivacy;

    /// `progress` is 0 to 1. With no description, the percentage is shown.
    void SetProgress(float progress, std::string_view description);
    void SetProgress(float progress);
    void SetVersion(std::string_view version);

    /// In place of the ring. Its buttons run their actions and leave it open; mode 1 has no cancel button.
    void OpenDialog2(const DialogParams& dialogParams);
    /// A game that the dialog paused stays paused.
    void CloseDialog2() { ShowDialog(false); }

    /// A click hides the button again.
    void ShowUpdateBtn(const Base::Action& clickEvent);
    void SetReadPrivacy(bool isOn);

protected:
    void OnCreate() override;

private:
    void ShowDialog(bool shown);

    DialogView m_Dialog;
    Base::Action m_OnClickUpdate;
};

} // namespace GM

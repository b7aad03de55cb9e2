#pragma once

#include "app/drum/PosterPublisher.h"
#include "app/drum/states/EditingPState.h"

namespace GM {

class DrumCompletePanel;

class NamedDrumPState final : public EditingPState {
public:
    void OnEnter() override;

private:
    void OnPanelOpened(EditDrumPanel& panel) override;
    void OnReturnLastPState() override;
};

/// The finished drum and its poster. It asks the service for the drum's serial number; the poster can be saved without.
class CompleteDrumEditPState final : public BaseEditDrumPState {
public:
    void OnEnter() override;
    void OnLeave(bool isShutdown) override;

    /// Uploads the poster and hands the panel a QR code of its address, masking it meanwhile. No button leads here.
    void CreatePosterQRCode();

private:
    using Picture = EditDrumProcedure::Picture;

    void RequestDrumIndex();
    void OnDrumIndexReply(Base::ByteView reply);
    void ShowDrumIndex() const;
    void OnPanelOpened();
    void OnShare(Engine::UI::RectTransform& posterRect);
    void RenderPoster(const Base::Delegate<void(const Picture&)>& done) const;
    void OnSavePic();
    void OnPosterSaveComplete(const std::optional<std::string>& error);

    Base::Ref<DrumCompletePanel> m_Panel;
    Picture m_PosterCapture;
    std::optional<PosterPublisher> m_Publisher;
    int m_RequestDrumIndex = 0;
    std::optional<int> m_DrumIndex;
};

} // namespace GM

#pragma once

#include "app/ui/panels/BaseCanvasPanel.h"
#include "base/Signal.h"

namespace Engine {
class Texture;
namespace UI {
class RectTransform;
} // namespace UI
} // namespace Engine

namespace GM {

/// The finished drum, and on a second page its poster. Its handlers are dropped when it closes.
class DrumCompletePanel final : public BaseCanvasPanel {
public:
    using Picture = std::shared_ptr<Engine::Texture>;

    /// With the poster's rectangle.
    Base::Signal<Engine::UI::RectTransform&> ClickShare;
    /// The panel takes no input from here until SetSavePicState.
    Base::Signal<> ClickSavePic;
    /// Back from the poster.
    Base::Signal<> ClickReturn;
    Base::Signal<> ClickExperience, ClickAgain, ClickExit;

    /// The drum, the stamp on it, and the stamp alone. One that is null is hidden.
    void UpdateDrumData(const Picture& mainTex, const Picture& stampTex, const Picture& selfstamp,
                        std::string_view drumName);
    /// The serial number.
    void InitDrumComplete(int index);
    void SetMask(bool isOn) { ShowPart("mask", isOn); }
    void SetSavePicState(bool saveSuccess);
    void SetPosterRQCodeTexture(const Picture& picture);

    void OnEnter(const Base::UserData& userData) override;
    void OnExit(bool isShutdown, const Base::UserData& userData) override;

private:
    void OnCreate() override;
    void OnShare();
    void OnExperience();
    void OpenPage(std::string_view path) { OpenChildPanel(&Owner().Require(path), true); }
    void ShowPart(std::string_view path, bool shown);
    void SetText(std::string_view path, std::string_view text) const;

    bool m_IsFirst = true; ///< Until the teaching page has been shown, in this opening.
};

} // namespace GM

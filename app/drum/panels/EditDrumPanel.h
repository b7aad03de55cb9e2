#pragma once

#include "app/drum/panels/AlloyPage.h"
#include "app/drum/panels/InscriptionField.h"
#include "app/ui/panels/BaseCanvasPanel.h"

namespace Engine {
class Texture;
namespace UI {
class RectTransform;
} // namespace UI
} // namespace Engine

namespace GM {

/// The one panel of all the workshop's editing steps, with a page for each. It decides nothing about the drum: a state
/// shows its page and listens. Every handler is dropped when the panel closes.
class EditDrumPanel final : public BaseCanvasPanel {
    AlloyPage m_Alloy; // Before the references to its signals.

public:
    /// A description for each option, in order; there may be fewer, or none.
    using Introduces = std::vector<std::string>;

    Base::Signal<> ClickReturn, ClickSubmit, ClickExit;
    /// With the option's index. Showing a page reports its first selection too, without a sound.
    Base::Signal<int> ClickType, ClickPart, ClickThickness, ClickDecorate, ClickEar, ClickPattern, ClickMaterial,
        ClickEducate;
    Base::Signal<int, int, int>& MaterialChange = m_Alloy.MaterialChange;
    Base::Signal<int>& MaterialTemperatureChange = m_Alloy.MaterialTemperatureChange;
    /// With the frame that shows the stamp's text, to take a picture of.
    Base::Signal<Engine::UI::RectTransform&> ClickCreateStamp;
    Base::Signal<> ClickSubmitStamp;
    Base::Signal<const std::string&> ClickSubmitName;
    /// True when the teaching pages open, false when they close.
    Base::Signal<bool> ClickTeach;
    Base::Signal<> SmeltAgain, SmeltComfirm;

    void ShowSelectTypePanel(Introduces introduces);
    void ShowChangeSizePanel(Introduces introduces);
    void ShowChangeThicknessPanel(Introduces introduces);
    void ShowSelectDecoratePanel(Introduces introduces, int initSelection);
    void ShowSelectEarPanel(Introduces introduces, int initSelection);
    void ShowSelectPatternPanel(Introduces introduces, int initSelection);
    void ShowSelectMaterialPanel(Introduces introduces, int initSelection);
    void InitMaterialPanel(const DrumData& data) { m_Alloy.Init(data); }
    /// With `isFirst`, the teaching pages open over it.
    void ShowEducatePanel(Introduces introduces, bool isFirst);

    void ShowDrumSmeltStatePanel();
    void ShowDrumSmeltSuccessPanel();
    void ShowDrumSmeltFailedPanel();

    void ShowDrumStampPanel(std::string_view drumStamp);
    /// The stamp can be submitted only while it has a picture.
    void SetStampTexture(const std::shared_ptr<Engine::Texture>& texture);
    void ShowDrumNamePanel(std::string_view drumName);

    /// While it is on, nothing on the panel can be tapped.
    void SetMask(bool isOn) { ShowPart("mask", isOn); }

    void OnEnter(const Base::UserData& userData) override;
    void OnExit(bool isShutdown, const Base::UserData& userData) override;

private:
    struct OptionPage;

    void OnCreate() override;
    void BindOptions(const OptionPage& page);
    void BindTeaching();
    void BindInscriptions();

    void ShowOptions(const OptionPage& page, Introduces introduces, int selection);
    void Select(const OptionPage& page, int index);
    void Mark(const OptionPage& page, int index, bool selected);
    void PlaySelectionSound(int uiSoundId);
    void OpenTeaching();
    void ShowResult(std::string_view page, std::string_view title);
    void ShowInscriptionPage(std::string_view page);

    void OpenPage(std::string_view path) { OpenChildPanel(&Owner().Require(path), true); }
    void ShowPart(std::string_view path, bool shown);
    void SetLines(std::string_view title, std::string_view tip, std::string_view introduce);

    Base::Ref<Engine::UI::Text> m_Title;
    Base::Ref<Engine::UI::Text> m_Tip;
    Base::Ref<Engine::UI::Text> m_Introduce;
    InscriptionField m_Stamp;
    InscriptionField m_Name;
    Introduces m_Introduces;
    bool m_IsFirstSelect = true;
};

} // namespace GM

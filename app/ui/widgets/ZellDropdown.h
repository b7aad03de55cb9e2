#pragma once

#include "base/Signal.h"
#include "engine/render/Texture.h"
#include "engine/ui/Selectable.h"

#include <string>
#include <vector>

namespace Engine::UI {
class Text;
} // namespace Engine::UI

namespace GM {

class BtnToggleController;

/// A caption that opens a radio group of rows, one for each option.
///
/// `viewport` is the list, which is made as tall as its rows; its first child holds them. `template` is the row to
/// copy, a button with a text, in that holder. UI/Common/ZellDropdown.template is such a layout.
class ZellDropdown final : public Engine::UI::Selectable, public Engine::UI::IPointerClickHandler {
public:
    struct OptionData {
        std::string text;
        std::shared_ptr<Engine::Texture> image; ///< Rows show only the text.
    };

    /// With the index of the row that was chosen, also when it was chosen before.
    Base::Signal<int> OnValueChange;
    /// When the list opens.
    Base::Signal<ZellDropdown*> OnHasSelection;

    [[nodiscard]] const std::vector<OptionData>& Options() const { return m_Options; }
    [[nodiscard]] int Value() const { return m_Value; }
    /// From when a click opens the list until a click or SetDeSelect closes it; choosing a row leaves it set.
    [[nodiscard]] bool HasSelection() const { return m_HasSelection; }

    [[nodiscard]] Engine::UI::Text* CaptionText() const { return m_CaptionText; }
    void SetCaptionText(Engine::UI::Text* caption);

    void AddOptions(const std::vector<OptionData>& options);
    void AddOptions(const std::vector<std::string>& options);
    void ClearOptions();
    /// Drops the options and the rows; the value, and whether the list is open, stay.
    void OnExit();

    /// Closes the list.
    void SetDeSelect();

    /// Makes the rows again and chooses the first, unless the rows stand and are as many as the options. After OnExit
    /// they do not stand, so even no options at all are rebuilt, and the value goes back to 0.
    void RefreshOptions();
    void RefreshShownValue();

    void OnPointerClick(const Engine::UI::PointerEvent& event) override;
    void DeclareFields(Base::Fields& fields) override;

protected:
    void OnCreate() override;

private:
    void OnOptionClick(int index);

    Base::Ref<Engine::UI::RectTransform> m_Viewport;
    Base::Ref<Engine::UI::RectTransform> m_Template;
    Base::Ref<Engine::UI::Text> m_CaptionText;
    int m_Value = 0;
    bool m_HasSelection = false;
    std::vector<OptionData> m_Options;
    Base::Ref<BtnToggleController> m_Rows;
};

} // namespace GM

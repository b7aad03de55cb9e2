/*
 * Keeps a list of options and shows it as rows copied from a template. Changes to the options pass
 * through RefreshOptions, which makes the rows again, and RefreshShownValue, which sets the list's
 * height and the caption. A click on the control opens or closes the list; a click on a row comes
 * back through the row group's beClick to OnOptionClick. No rows are made until OnCreate has run
 * with both a viewport and a template.
 */
#include "app/ui/widgets/ZellDropdown.h"

#include "app/ui/widgets/BtnToggleController.h"
#include "engine/ui/Text.h"

#include <algorithm>

namespace GM {

void ZellDropdown::SetCaptionText(Engine::UI::Text* caption) {
    m_CaptionText = caption;
    RefreshShownValue();
}

void ZellDropdown::AddOptions(const std::vector<OptionData>& options) {
    m_Options.insert(m_Options.end(), options.begin(), options.end());
    RefreshOptions();
    RefreshShownValue();
}

void ZellDropdown::AddOptions(const std::vector<std::string>& options) {
    std::vector<OptionData> records;
    for (const std::string& text : options) {
        records.push_back({.text = text});
    }
    AddOptions(records);
}

void ZellDropdown::ClearOptions() {
    m_Options.clear();
    RefreshOptions();
    RefreshShownValue();
}

// Does not call RefreshOptions, so m_Value stays until the next AddOptions, ClearOptions or
// opening click rebuilds.
void ZellDropdown::OnExit() {
    m_Options.clear();
    if (m_Rows) {
        m_Rows->Clear();
    }
    RefreshShownValue();
}

void ZellDropdown::SetDeSelect() {
    if (m_Viewport && m_Viewport->Owner().IsActiveSelf()) {
        m_HasSelection = false;
        m_Viewport->Owner().SetActive(false);
    }
}

void ZellDropdown::RefreshOptions() {
    if (!m_Rows || !m_Template || (m_Rows->Collected() && m_Rows->btns.size() == m_Options.size())) {
        return;
    }
    m_Rows->Clear();
    for (const OptionData& option : m_Options) {
        Engine::SceneObject* row = Instantiate(m_Template->Owner(), m_Template->Owner().Parent());
        if (auto* label = row->FindInChildren<Engine::UI::Text>()) {
            label->SetText(option.text);
        }
        row->SetActive(true);
    }
    m_Rows->Init();
    m_Rows->beClick.Add(this, &ZellDropdown::OnOptionClick);
    // An index into the old rows means nothing in the new ones. OnValueChange is not raised for
    // this reset.
    m_Value = 0;
    RefreshShownValue();
}

void ZellDropdown::RefreshShownValue() {
    const auto count = static_cast<int>(m_Options.size());
    if (m_Viewport && m_Template) {
        // One template height for each option: 5 options with a row 40 high give 200.
        m_Viewport->SetSizeDelta({0, m_Template->Size().y * static_cast<float>(count)});
    }
    if (m_CaptionText) {
        // Zero options are tested first because clamp needs its lower bound not to exceed its
        // upper. A value of 4 with 3 options shows the one at index 2.
        m_CaptionText->SetText(count == 0 ? "" : m_Options[std::clamp(m_Value, 0, count - 1)].text);
    }
}

void ZellDropdown::OnPointerClick(const Engine::UI::PointerEvent& /*event*/) {
    if (!m_Viewport || !Responds()) {
        return;
    }
    if (m_Viewport->Owner().IsActiveSelf()) {
        SetDeSelect();
        return;
    }
    m_HasSelection = true;
    RefreshOptions();
    m_Viewport->Owner().SetActive(true);
    OnHasSelection.Raise(this);
}

void ZellDropdown::DeclareFields(Base::Fields& fields) {
    Selectable::DeclareFields(fields);
    fields("viewport", m_Viewport);
    fields("template", m_Template);
    fields("captionText", m_CaptionText);
}

void ZellDropdown::OnCreate() {
    Selectable::OnCreate();
    if (m_Template) {
        m_Template->SetSize({m_Template->ParentRect().width, m_Template->Size().y});
        m_Template->Owner().SetActive(false);
    }
    if (m_Viewport) {
        m_Rows = m_Viewport->Owner().Child(0)->GetOrAdd<BtnToggleController>();
        m_Viewport->Owner().SetActive(false);
    }
}

void ZellDropdown::OnOptionClick(int index) {
    m_Value = index;
    m_Viewport->Owner().SetActive(false);
    // The value, the closed list and the caption are settled before the signal, so a handler sees
    // the new state.
    RefreshShownValue();
    OnValueChange.Raise(index);
}

} // namespace GM

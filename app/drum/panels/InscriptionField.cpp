/*
 * Filters typing one character at a time, then judges the whole text after each change: the button
 * and the tip are set first, and listeners hear of the text last. Bind has to come before the
 * other member calls, since they go through the references it fills.
 */
#include "app/drum/panels/InscriptionField.h"

#include "app/ui/panels/PanelParts.h"
#include "base/Text.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

namespace GM {

char32_t InscriptionField::MyValidate(char32_t character) {
    const auto within = [=](char32_t first, char32_t last) { return character >= first && character <= last; };
    // Both ends of a range count. 'A' gives 'A', while a space or a hyphen gives 0.
    return within(0x4E00, 0x9FA5) || within('A', 'Z') || within('a', 'z') || within('0', '9') ? character : 0;
}

void InscriptionField::Bind(const Engine::SceneObject& page, std::string_view buttonPath) {
    m_Input = RequireInside<Engine::UI::InputField>(page, "");
    m_Button = page.Require<Engine::UI::Button>(buttonPath);
    m_Tip = page.Require<Engine::UI::Text>("BG/InputTip");
    m_Input->Validator = &MyValidate;
    m_Input->ValueChanged.Add(this, &InscriptionField::OnValueChange);
    // No change has been reported yet, so this sets the button and the tip for the text already in
    // the field. Listeners added to Changed before Bind hear of it too.
    OnValueChange(Text());
}

std::string InscriptionField::Text() const {
    return m_Input->GetText();
}

void InscriptionField::SetText(std::string_view text) {
    m_Input->SetText(text);
}

void InscriptionField::OnValueChange(const std::string& text) {
    // Seven characters pass and eight do not. An empty text turns the button off as well, but
    // without a tip.
    const bool tooLong = Base::Text::CountCharacters(text) > 7;
    m_Button->SetInteractable(!text.empty() && !tooLong);
    m_Tip->SetText(tooLong ? "字数超出7个" : "");
    Changed.Raise(text);
}

} // namespace GM

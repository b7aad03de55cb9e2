#pragma once

#include "base/Signal.h"
#include "engine/scene/Component.h"

namespace Engine::UI {
class Button;
class InputField;
class Text;
} // namespace Engine::UI

namespace GM {

/// Where a stamp's text or a drum's name is typed: Chinese characters, letters and digits. Its page's button works
/// only while there are one to seven of them.
class InscriptionField final : public Base::Object {
public:
    Base::Signal<const std::string&> Changed;

    /// The character itself if it may be typed, otherwise 0.
    [[nodiscard]] static char32_t MyValidate(char32_t character);

    void Bind(const Engine::SceneObject& page, std::string_view buttonPath);
    [[nodiscard]] std::string Text() const;
    void SetText(std::string_view text);

private:
    void OnValueChange(const std::string& text);

    Base::Ref<Engine::UI::InputField> m_Input;
    Base::Ref<Engine::UI::Button> m_Button;
    Base::Ref<Engine::UI::Text> m_Tip;
};

} // namespace GM

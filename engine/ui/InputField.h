#pragma once

#include "base/Signal.h"
#include "engine/ui/Selectable.h"

#include <string>

namespace Engine::UI {

class Image;
class Text;

/// One line of text entry, with a caret, a selection, the clipboard and an input method's composition.
class InputField : public Selectable, public IDragHandler {
public:
    /// Raised inside the call that changes the text, by the visitor or by code, and only if it does.
    Base::Signal<const std::string&> ValueChanged;
    /// On Enter, and on losing the focus.
    Base::Signal<const std::string&> EditEnded;

    /// Sees each character that is typed, pasted or set, and returns what to keep of it: 0 for nothing.
    Base::Delegate<char32_t(char32_t)> Validator;

    [[nodiscard]] std::string GetText() const;
    void SetText(std::string_view text);

    [[nodiscard]] bool IsFocused() const { return m_Focused; }

    void OnPointerDown(const PointerEvent& event) override;
    [[nodiscard]] bool DragsAtOnce() const override { return true; }
    void OnDrag(const PointerEvent& event) override;
    void OnSelect() override;
    void OnDeselect() override;
    void OnKeyboard(const InputEvent& event) override;
    void DeclareFields(Base::Fields& fields) override;

protected:
    void OnCreate() override;
    void OnLateFrame() override;

private:
    void OnKey(Key key);
    void OnShortcut(Key key);
    void ReplaceSelection(std::string_view text);
    void MoveCaret(std::size_t index, bool extendSelection);
    [[nodiscard]] std::size_t IndexAt(Vec2 screen) const;
    [[nodiscard]] std::size_t SelectionStart() const { return std::min(m_Caret, m_Anchor); }
    [[nodiscard]] std::size_t SelectionEnd() const { return std::max(m_Caret, m_Anchor); }
    void Refresh();
    void PlaceCaret();

    std::u32string m_Value;
    int m_CharacterLimit = 0; ///< 0: none.
    Base::Ref<Text> m_Label;
    Base::Ref<SceneObject> m_Placeholder;

    bool m_Focused = false;
    std::size_t m_Caret = 0;
    std::size_t m_Anchor = 0;     ///< The other end of the selection.
    std::u32string m_Composition; ///< Shown at the caret; no part of the text yet.
    bool m_Shift = false;
    bool m_Control = false;
    double m_CaretMovedAt = 0;
    Base::Ref<Image> m_CaretMark;
    Base::Ref<Image> m_SelectionMark;
};

} // namespace Engine::UI

/*
 * Edits one line of text, held as UTF-32 so that the caret and the anchor count whole code points.
 * Typing, pasting, deleting and SetText go through ReplaceSelection, which filters the new
 * characters and then calls MoveCaret. MoveCaret clamps the caret and calls Refresh, which fills
 * and slides the label and ends in PlaceCaret. OnSelect starts the focus and OnDeselect ends it
 * and raises EditEnded; Enter merely deselects and so takes the same path.
 */
#include "engine/ui/InputField.h"

#include "base/Text.h"
#include "engine/input/Input.h"
#include "engine/scene/Time.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <algorithm>

namespace Engine::UI {

namespace {

constexpr float kCaretWidth = 2;
constexpr double kBlinkSeconds = 1.1;
constexpr float kSelectionAlpha = 0.25F;

/// A copy of a field brings the original's marks with it.
Image* MarkIn(SceneObject& label, const std::string& name) {
    SceneObject* mark = label.Find(name);
    auto* image = (mark != nullptr ? mark : SceneObject::Create(name, &label))->GetOrAdd<Image>();
    // The marks lie over the text and must not catch the pointer in place of the field.
    image->SetRaycastTarget(false);
    image->SetEnabled(false);
    // Both anchors are the same point, so the size delta that Show sets is the whole size of the
    // mark.
    image->Rectangle().SetAnchors({}, {});
    return image;
}

void Show(Image& mark, const Rect& place, Color color, bool shown) {
    mark.SetEnabled(shown);
    mark.SetColor(color);
    mark.Rectangle().SetSizeDelta(place.Size());
    mark.Rectangle().SetLowEdge(kAxisX, place.x);
    mark.Rectangle().SetLowEdge(kAxisY, place.y);
}

} // namespace

std::string InputField::GetText() const {
    return Base::Text::ToUtf8(m_Value);
}

void InputField::SetText(std::string_view text) {
    // Setting the same text again leaves the caret and the selection where they are. Otherwise all
    // of the old text is selected and replaced, so the validator and the limit apply here too.
    if (text != GetText()) {
        m_Anchor = 0;
        m_Caret = m_Value.size();
        ReplaceSelection(text);
    }
}

void InputField::OnPointerDown(const PointerEvent& event) {
    Selectable::OnPointerDown(event);
    // Tested after the base call, which can select this field and so set the focus through
    // OnSelect.
    if (!m_Focused || !Accepts(event)) {
        return;
    }
    const bool all = event.clickCount > 1;
    // A double click puts both ends at 0 and then extends to the end, which selects everything. A
    // single press with Shift leaves the anchor alone and extends the selection to the pointer.
    MoveCaret(all ? 0 : IndexAt(event.position), !all && m_Shift);
    if (all) {
        MoveCaret(m_Value.size(), true);
    }
}

void InputField::OnDrag(const PointerEvent& event) {
    if (m_Focused && Accepts(event)) {
        MoveCaret(IndexAt(event.position), true);
    }
}

void InputField::OnSelect() {
    Selectable::OnSelect();
    // The base call may have led to another selection; the field then takes no focus.
    if (EventSystem::Selected() != &Owner()) {
        return;
    }
    const Input& input = Input::Get();
    // Set before MoveCaret, whose Refresh turns text input on only for a focused field.
    m_Focused = true;
    // A modifier may have gone down before the field was selected, so its state is read once here
    // and followed by events in OnKeyboard from then on.
    m_Shift = input.KeyHeld(Key::LeftShift) || input.KeyHeld(Key::RightShift);
    m_Control = input.KeyHeld(Key::LeftControl) || input.KeyHeld(Key::RightControl);
    MoveCaret(m_Value.size(), false);
}

void InputField::OnDeselect() {
    Selectable::OnDeselect();
    // The flag is cleared first, or Refresh would turn text input on again. A second call finds it
    // false and raises nothing.
    if (std::exchange(m_Focused, false)) {
        m_Composition.clear();
        Input::Get().SetTextInput(false);
        Refresh();
        EditEnded.Raise(GetText());
    }
}

void InputField::OnKeyboard(const InputEvent& event) {
    if (!Responds()) {
        return;
    }
    if (const auto* text = std::get_if<TextEvent>(&event)) {
        // The finished text takes the place of the composition, which would otherwise be shown
        // beside it.
        m_Composition.clear();
        ReplaceSelection(text->text);
    } else if (const auto* composition = std::get_if<CompositionEvent>(&event)) {
        m_Composition = Base::Text::ToUtf32(composition->text);
        Refresh();
    } else if (const auto* key = std::get_if<KeyEvent>(&event)) {
        // Followed event by event: within one frame a modifier may come and go.
        if (key->key == Key::LeftShift || key->key == Key::RightShift) {
            m_Shift = key->down;
        } else if (key->key == Key::LeftControl || key->key == Key::RightControl) {
            m_Control = key->down;
        } else if (key->down && m_Composition.empty()) { // While it composes, the keys are the input method's.
            m_Control ? OnShortcut(key->key) : OnKey(key->key);
        }
    } else if (std::holds_alternative<FocusLostEvent>(event)) {
        // The release of a held key may go to another window, and the modifier would then seem
        // stuck.
        m_Shift = m_Control = false;
    }
}

void InputField::DeclareFields(Base::Fields& fields) {
    Selectable::DeclareFields(fields);
    // The text passes through a UTF-8 copy, which serves both for reading and for writing the
    // field. What is loaded skips the validator, the limit and ValueChanged, and may be shorter
    // than before, so both ends of the selection are clamped.
    std::string text = GetText();
    fields("text", text);
    m_Value = Base::Text::ToUtf32(text);
    m_Caret = std::min(m_Caret, m_Value.size());
    m_Anchor = std::min(m_Anchor, m_Value.size());
    fields("characterLimit", m_CharacterLimit);
    fields("label", m_Label);
    fields("placeholder", m_Placeholder);
}

void InputField::OnCreate() {
    Selectable::OnCreate();
    if (m_Label) {
        m_Label->SetWrap(false);
        // Typed markup has to stay visible as plain characters, because positions in the label are
        // looked up by index into the text.
        m_Label->SetMarkup(false);
        m_SelectionMark = MarkIn(m_Label->Owner(), "Selection");
        m_CaretMark = MarkIn(m_Label->Owner(), "Caret");
    }
    Refresh();
}

void InputField::OnLateFrame() {
    Selectable::OnLateFrame();
    if (m_Focused && !Responds()) {
        EventSystem::Select(nullptr); // Its page was hidden by a canvas group.
    } else if (m_Focused) {
        // Repeated each frame, because the blinking depends on the time alone.
        PlaceCaret();
    }
}

void InputField::OnKey(Key key) {
    const bool selecting = m_Caret != m_Anchor;
    // The index is unsigned, so at 0 nothing is subtracted.
    const std::size_t previous = m_Caret - std::min<std::size_t>(m_Caret, 1);
    const std::size_t next = std::min(m_Caret + 1, m_Value.size());
    switch (key) {
    case Key::LeftArrow:
        // Without Shift an arrow key drops the selection and goes to its edge on that side: from a
        // selection of 2 to 5, left goes to 2 and right to 5.
        return MoveCaret(selecting && !m_Shift ? SelectionStart() : previous, m_Shift);
    case Key::RightArrow:
        return MoveCaret(selecting && !m_Shift ? SelectionEnd() : next, m_Shift);
    case Key::Home:
        return MoveCaret(0, m_Shift);
    case Key::End:
        return MoveCaret(m_Value.size(), m_Shift);
    case Key::Backspace:
    case Key::Delete:
        if (!selecting) {
            // Moves only the caret, so that the one character between it and the anchor becomes
            // the selection to remove. In "abc" with the caret at 2, Backspace moves it to 1 and
            // "b" goes. At the end of the text in that direction the selection stays empty and
            // nothing changes.
            m_Caret = key == Key::Delete ? next : previous;
        }
        return ReplaceSelection("");
    case Key::Enter:
        return EventSystem::Select(nullptr);
    default:
        return;
    }
}

void InputField::OnShortcut(Key key) {
    if (key == Key::A) {
        m_Anchor = 0;
        MoveCaret(m_Value.size(), true);
    } else if (key == Key::V) {
        // Line breaks and tabs in the clipboard are dropped by ReplaceSelection.
        ReplaceSelection(Input::Get().Clipboard());
    } else if ((key == Key::C || key == Key::X) && m_Caret != m_Anchor) {
        Input::Get().SetClipboard(
            Base::Text::ToUtf8(m_Value.substr(SelectionStart(), SelectionEnd() - SelectionStart())));
        if (key == Key::X) {
            ReplaceSelection("");
        }
    }
}

void InputField::ReplaceSelection(std::string_view text) {
    std::u32string value = m_Value.substr(0, SelectionStart());
    const std::u32string tail = m_Value.substr(SelectionEnd());
    for (const char32_t typed : Base::Text::ToUtf32(text)) {
        // The tail counts as well: with a limit of 5, pasting "xyz" into the middle of "abcd"
        // gives "abxcd". Text that is already there is never shortened to the limit.
        if (m_CharacterLimit > 0 && std::ssize(value) + std::ssize(tail) >= m_CharacterLimit) {
            break;
        }
        // Drops control characters and delete, and with them the 0 by which a validator refuses a
        // character.
        if (const char32_t kept = Validator ? Validator(typed) : typed; kept >= U' ' && kept != U'\x7F') {
            value += kept;
        }
    }
    const std::size_t caret = value.size();
    value += tail;
    const bool changed = value != m_Value;
    m_Value = std::move(value);
    // The text, the caret and the label are settled before the signal is raised, so a handler sees
    // the new state and may call SetText itself.
    MoveCaret(caret, false);
    if (changed) {
        ValueChanged.Raise(GetText());
    }
}

void InputField::MoveCaret(std::size_t index, bool extendSelection) {
    m_Caret = std::min(index, m_Value.size());
    m_Anchor = extendSelection ? m_Anchor : m_Caret;
    // Restarts the blinking, so the caret is lit right after each move.
    m_CaretMovedAt = Time::RealNow();
    Refresh();
}

std::size_t InputField::IndexAt(Vec2 screen) const {
    const std::optional<Vec2> point = m_Label ? m_Label->Rectangle().ScreenToLocal(screen) : std::nullopt;
    std::size_t index = 0;
    // Counts the characters whose middle lies left of the point, so a press on the right half of a
    // character goes behind it. Without a point the loop runs to the end of the text, and the
    // label is not touched.
    while (index < m_Value.size() && (!point || m_Label->CharacterBox(index).Center().x < point->x)) {
        ++index;
    }
    return index;
}

void InputField::Refresh() {
    if (m_Placeholder) {
        m_Placeholder->SetActive(m_Value.empty() && m_Composition.empty());
    }
    if (!m_Label) {
        return;
    }
    // The composition goes into a copy. In the label the caret therefore stands at m_Caret plus
    // the length of the composition.
    m_Label->SetText(Base::Text::ToUtf8(std::u32string(m_Value).insert(m_Caret, m_Composition)));

    // A text that is too long slides in its masked parent to keep the caret in view.
    RectTransform& label = m_Label->Rectangle();
    const Rect view = label.LocalRect();
    // Changes a slide just enough to bring a character into view. In a view from 0 to 100, a
    // character at 150 with a slide of 0 gets -52, which leaves room for the caret at the right
    // edge.
    const auto slideToShow = [&](std::size_t index, float slide) {
        const float x = m_Label->CharacterBox(index).x;
        return std::max(view.x - x, std::min(slide, view.Max().x - kCaretWidth - x));
    };
    const float slideToEnd = slideToShow(m_Value.size() + m_Composition.size(), 0);
    // No further left than the end of the text needs, so that deleting does not leave a gap on the
    // right.
    const float slide = std::max(label.AnchoredPosition().x, slideToEnd);
    const Rect caret = m_Label->CharacterBox(m_Caret + m_Composition.size());
    // Without the focus the start of the text is shown.
    label.SetAnchoredPosition({slideToShow(m_Focused ? m_Caret + m_Composition.size() : 0, std::min(slide, 0.0F)), 0});

    PlaceCaret();
    if (m_Focused) {
        // Converted after the slide, so that the point on the screen is where the caret now
        // stands.
        Input::Get().SetTextInput(true, label.LocalToScreen(caret.Min()));
    }
}

void InputField::PlaceCaret() {
    if (!m_Label || !m_CaretMark || !m_SelectionMark) {
        return;
    }
    const Color ink = m_Label->GetColor();
    const Rect caret = m_Label->CharacterBox(m_Caret + m_Composition.size());
    const bool lit = std::fmod(Time::RealNow() - m_CaretMovedAt, kBlinkSeconds) < kBlinkSeconds / 2;
    Show(*m_CaretMark, {caret.x, caret.y, kCaretWidth, caret.height}, ink, m_Focused && lit);

    // While composing, the selection mark serves as an underline: it runs from the caret's index
    // to the end of the composition and is only kCaretWidth high.
    const bool composing = !m_Composition.empty();
    const float from = m_Label->CharacterBox(composing ? m_Caret : SelectionStart()).x;
    const float to = composing ? caret.x : m_Label->CharacterBox(SelectionEnd()).x;
    Show(*m_SelectionMark, {from, caret.y, to - from, composing ? kCaretWidth : caret.height},
         composing ? ink : ink.WithAlpha(kSelectionAlpha), m_Focused && to > from);
}

} // namespace Engine::UI

#pragma once

#include "engine/input/InputEvent.h"
#include "engine/scene/Runtime.h"

#include <array>
#include <cstddef>
#include <functional>
#include <span>
#include <string>
#include <vector>

namespace Engine {

/// A finger on the screen, or one lifted in this frame.
struct Touch {
    std::int64_t finger = 0;
    TouchPhase phase = TouchPhase::Began;
    glm::vec2 position{};
    glm::vec2 delta{}; ///< Movement during this frame.
};

/// What text entry needs of the window. Any hook may be empty; without a clipboard the text is kept in memory.
struct TextInputHooks {
    /// Turns the input method on, with its candidate list near the caret (screen pixels), or off.
    std::function<void(bool on, glm::vec2 caret)> setTextInput;
    std::function<std::string()> getClipboard;
    std::function<void(const std::string&)> setClipboard;
};

/// Keys, mouse and fingers. The window, or a test, pushes events; the next frame's input phase applies them all, and
/// the state then holds still for that frame. Positions are screen pixels from the bottom left. Main thread only.
class Input final : public Service {
public:
    /// The running engine's input.
    static Input& Get() { return Use<Input>(); }

    void Push(InputEvent event);

    /// Called first thing in each input phase, for the window to push what it has.
    void SetSource(std::function<void()> poll) { m_Poll = std::move(poll); }
    void SetTextInputHooks(TextInputHooks hooks) { m_Hooks = std::move(hooks); }

    /// This frame's events in the order they came.
    [[nodiscard]] std::span<const InputEvent> Events() const { return m_Events; }

    // "Down" and "Up" hold for the one frame in which it happened; a quick tap gives both at once.
    [[nodiscard]] bool KeyDown(Key key) const { return m_Keys[static_cast<std::size_t>(key)].down; }
    [[nodiscard]] bool KeyHeld(Key key) const { return m_Keys[static_cast<std::size_t>(key)].held; }
    [[nodiscard]] bool KeyUp(Key key) const { return m_Keys[static_cast<std::size_t>(key)].up; }
    [[nodiscard]] bool ButtonDown(MouseButton button) const { return m_Buttons[static_cast<std::size_t>(button)].down; }
    [[nodiscard]] bool ButtonHeld(MouseButton button) const { return m_Buttons[static_cast<std::size_t>(button)].held; }
    [[nodiscard]] bool ButtonUp(MouseButton button) const { return m_Buttons[static_cast<std::size_t>(button)].up; }

    /// The mouse alone; fingers do not move it.
    [[nodiscard]] glm::vec2 MousePosition() const { return m_MousePosition; }
    [[nodiscard]] glm::vec2 MouseDelta() const { return m_MouseDelta; }

    /// Whichever was used last of the mouse and the first finger. A finger landing is no movement.
    [[nodiscard]] glm::vec2 PointerPosition() const { return m_PointerPosition; }
    [[nodiscard]] glm::vec2 PointerDelta() const { return m_PointerDelta; }

    /// Notches turned in this frame.
    [[nodiscard]] glm::vec2 Wheel() const { return m_Wheel; }

    /// In the order they landed.
    [[nodiscard]] std::span<const Touch> Touches() const { return m_Touches; }

    /// Text entry: on while an input field has the focus.
    void SetTextInput(bool on, glm::vec2 caret = {});
    [[nodiscard]] bool TextInputOn() const { return m_TextInputOn; }
    [[nodiscard]] std::string Clipboard() const;
    void SetClipboard(const std::string& text);

    void OnPhase(Phase phase) override;

private:
    struct Switch {
        bool down = false;
        bool held = false;
        bool up = false;

        void Set(bool pressed);
    };

    void ForgetLastFrame();
    void MoveMouse(glm::vec2 position);
    void Apply(const TouchEvent& event);
    void ReleaseAll();

    std::function<void()> m_Poll;
    TextInputHooks m_Hooks;
    std::vector<InputEvent> m_Pending;
    std::vector<InputEvent> m_Events;
    std::array<Switch, static_cast<std::size_t>(Key::Count)> m_Keys{};
    std::array<Switch, static_cast<std::size_t>(MouseButton::Count)> m_Buttons{};
    std::vector<Touch> m_Touches;
    glm::vec2 m_MousePosition{};
    glm::vec2 m_MouseDelta{};
    glm::vec2 m_PointerPosition{};
    glm::vec2 m_PointerDelta{};
    glm::vec2 m_Wheel{};
    bool m_MouseSeen = false;
    bool m_TextInputOn = false;
    std::string m_Clipboard;
};

} // namespace Engine

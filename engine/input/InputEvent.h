#pragma once

#include <glm/vec2.hpp>

#include <cstdint>
#include <string>
#include <variant>

namespace Engine {

/// A key by its place on the keyboard. Letters, digits, keypad digits and function keys each run in order.
enum class Key : std::uint8_t {
    None,
    // clang-format off
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
    Keypad0, Keypad1, Keypad2, Keypad3, Keypad4, Keypad5, Keypad6, Keypad7, Keypad8, Keypad9,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    Space, Enter, Tab, Backspace, Delete, Insert, Home, End, PageUp, PageDown,
    LeftArrow, RightArrow, UpArrow, DownArrow,
    LeftShift, RightShift, LeftControl, RightControl, LeftAlt, RightAlt,
    Minus, Equals, Comma, Period, Slash, Backquote,
    // clang-format on
    Escape, ///< Also the back key.
    Count
};

enum class MouseButton : std::uint8_t { Left, Right, Middle, Count };

enum class TouchPhase : std::uint8_t { Began, Moved, Stationary, Ended, Cancelled };

// Positions are screen pixels from the bottom left.

struct KeyEvent {
    Key key = Key::None;
    bool down = true;
    bool repeat = false; ///< Made by holding the key: text entry acts on it, key state does not.
};

/// Finished text, typed or chosen in an input method. UTF-8.
struct TextEvent {
    std::string text;
};

/// The input method's unfinished text, replacing the last one; empty when composition ends.
struct CompositionEvent {
    std::string text;
};

struct MouseMoveEvent {
    glm::vec2 position{};
};

struct MouseButtonEvent {
    MouseButton button = MouseButton::Left;
    bool down = true;
    glm::vec2 position{};
};

/// In notches; y is positive away from the user.
struct WheelEvent {
    glm::vec2 delta{};
};

struct TouchEvent {
    std::int64_t finger = 0; ///< Any number that stays the same while the finger is down.
    TouchPhase phase = TouchPhase::Began;
    glm::vec2 position{};
};

/// The window lost the keyboard: whatever is held counts as released.
struct FocusLostEvent {};

using InputEvent = std::variant<KeyEvent, TextEvent, CompositionEvent, MouseMoveEvent, MouseButtonEvent, WheelEvent,
                                TouchEvent, FocusLostEvent>;

} // namespace Engine

/*
 * Turns SDL events into the engine's input events and keeps no state between calls. TranslateEvent
 * chooses by event type and sends keys through a table of runs and mouse buttons through a switch;
 * what has no counterpart gives nullopt. Mouse and finger positions are first made fractions of
 * the window from its top left, and then share one step that turns them into pixels from the
 * bottom left.
 */
#include "engine/os/WindowEvents.h"

#include <SDL_events.h>

namespace Engine {

namespace {

/// Keys that follow one another both in SDL's numbering and in ours.
struct KeyRun {
    SDL_Scancode firstCode;
    Key firstKey;
    int count = 1;
};

// SDL numbers the zero key after the nine, in the top row and on the keypad alike, so zero has an
// entry of its own. A count above 1 relies on the Key enumerators standing in SDL's order. Several
// codes may give the same key, as both Enter keys do.
constexpr KeyRun kKeyRuns[] = {
    {SDL_SCANCODE_A, Key::A, 26},
    {SDL_SCANCODE_0, Key::Digit0},
    {SDL_SCANCODE_1, Key::Digit1, 9},
    {SDL_SCANCODE_KP_0, Key::Keypad0},
    {SDL_SCANCODE_KP_1, Key::Keypad1, 9},
    {SDL_SCANCODE_F1, Key::F1, 12},
    {SDL_SCANCODE_SPACE, Key::Space},
    {SDL_SCANCODE_RETURN, Key::Enter},
    {SDL_SCANCODE_KP_ENTER, Key::Enter},
    {SDL_SCANCODE_TAB, Key::Tab},
    {SDL_SCANCODE_BACKSPACE, Key::Backspace},
    {SDL_SCANCODE_DELETE, Key::Delete},
    {SDL_SCANCODE_INSERT, Key::Insert},
    {SDL_SCANCODE_HOME, Key::Home},
    {SDL_SCANCODE_END, Key::End},
    {SDL_SCANCODE_PAGEUP, Key::PageUp},
    {SDL_SCANCODE_PAGEDOWN, Key::PageDown},
    {SDL_SCANCODE_LEFT, Key::LeftArrow},
    {SDL_SCANCODE_RIGHT, Key::RightArrow},
    {SDL_SCANCODE_UP, Key::UpArrow},
    {SDL_SCANCODE_DOWN, Key::DownArrow},
    {SDL_SCANCODE_LSHIFT, Key::LeftShift},
    {SDL_SCANCODE_RSHIFT, Key::RightShift},
    {SDL_SCANCODE_LCTRL, Key::LeftControl},
    {SDL_SCANCODE_RCTRL, Key::RightControl},
    {SDL_SCANCODE_LALT, Key::LeftAlt},
    {SDL_SCANCODE_RALT, Key::RightAlt},
    {SDL_SCANCODE_MINUS, Key::Minus},
    {SDL_SCANCODE_EQUALS, Key::Equals},
    {SDL_SCANCODE_COMMA, Key::Comma},
    {SDL_SCANCODE_PERIOD, Key::Period},
    {SDL_SCANCODE_SLASH, Key::Slash},
    {SDL_SCANCODE_GRAVE, Key::Backquote},
    {SDL_SCANCODE_ESCAPE, Key::Escape},
    {SDL_SCANCODE_AC_BACK, Key::Escape},
};

std::optional<InputEvent> Translate(const SDL_KeyboardEvent& event) {
    for (const KeyRun& run : kKeyRuns) {
        // For F3 the run that starts at F1 gives an offset of 2, which is below its count of 12,
        // so the result is the key two after Key::F1. A negative offset means that the code lies
        // before the run.
        const int offset = event.keysym.scancode - run.firstCode;
        if (offset >= 0 && offset < run.count) {
            return KeyEvent{static_cast<Key>(static_cast<int>(run.firstKey) + offset), event.state == SDL_PRESSED,
                            event.repeat != 0};
        }
    }
    return std::nullopt;
}

std::optional<InputEvent> Translate(const SDL_MouseButtonEvent& event, glm::vec2 position) {
    const bool down = event.state == SDL_PRESSED;
    switch (event.button) {
    case SDL_BUTTON_LEFT:
        return MouseButtonEvent{MouseButton::Left, down, position};
    case SDL_BUTTON_RIGHT:
        return MouseButtonEvent{MouseButton::Right, down, position};
    case SDL_BUTTON_MIDDLE:
        return MouseButtonEvent{MouseButton::Middle, down, position};
    default:
        return std::nullopt;
    }
}

} // namespace

std::optional<InputEvent> TranslateEvent(const SDL_Event& event, glm::vec2 points, glm::vec2 pixels) {
    const auto onScreen = [&](glm::vec2 fraction) { return glm::vec2(fraction.x, 1 - fraction.y) * pixels; };
    // The half aims at the middle of a point, which keeps the result off the screen's edges. With
    // 800x600 points and 1600x1200 pixels, a click at (0, 0) becomes (1, 1199).
    const auto mouseAt = [&](int x, int y) { return onScreen((glm::vec2(x, y) + 0.5F) / points); };
    // SDL gives finger positions as fractions of the window already, so `points` plays no part.
    // This reads the finger member of the union and may be called only for finger events.
    const auto touch = [&](TouchPhase phase) {
        return TouchEvent{event.tfinger.fingerId, phase, onScreen({event.tfinger.x, event.tfinger.y})};
    };

    switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        return Translate(event.key);
    case SDL_TEXTINPUT:
        return TextEvent{event.text.text};
    case SDL_TEXTEDITING:
        return CompositionEvent{event.edit.text};
    // SDL sends this kind when a composition is too long for the fixed buffer of the plain one.
    // Freeing the text is left to the caller.
    case SDL_TEXTEDITING_EXT:
        return CompositionEvent{event.editExt.text};
    case SDL_MOUSEMOTION:
        return MouseMoveEvent{mouseAt(event.motion.x, event.motion.y)};
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        return Translate(event.button, mouseAt(event.button.x, event.button.y));
    case SDL_MOUSEWHEEL:
        // The precise values keep the parts of a notch that touchpads and smooth wheels report.
        return WheelEvent{{event.wheel.preciseX, event.wheel.preciseY}};
    case SDL_FINGERDOWN:
        return touch(TouchPhase::Began);
    case SDL_FINGERMOTION:
        return touch(TouchPhase::Moved);
    case SDL_FINGERUP:
        return touch(TouchPhase::Ended);
    case SDL_WINDOWEVENT:
        // The optional is spelled out because FocusLostEvent and nullopt have no common type for
        // the conditional.
        return event.window.event == SDL_WINDOWEVENT_FOCUS_LOST ? std::optional<InputEvent>(FocusLostEvent{})
                                                                : std::nullopt;
    default:
        return std::nullopt;
    }
}

} // namespace Engine

/*
 * Turns a stream of input events into state that stands still for a frame. Push only collects;
 * OnPhase clears what belonged to the last frame, takes over the collected events and applies them
 * in order. Keys and buttons go through Switch, while mouse and touches both feed one shared
 * pointer.
 */
#include "engine/input/Input.h"

#include <algorithm>

namespace Engine {
namespace {

bool IsLifted(const Touch& touch) {
    return touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Cancelled;
}

} // namespace

void Input::Push(InputEvent event) {
    m_Pending.push_back(std::move(event));
}

void Input::SetTextInput(bool on, glm::vec2 caret) {
    m_TextInputOn = on;
    if (m_Hooks.setTextInput) {
        m_Hooks.setTextInput(on, caret);
    }
}

std::string Input::Clipboard() const {
    return m_Hooks.getClipboard ? m_Hooks.getClipboard() : m_Clipboard;
}

void Input::SetClipboard(const std::string& text) {
    m_Clipboard = text;
    if (m_Hooks.setClipboard) {
        m_Hooks.setClipboard(text);
    }
}

void Input::OnPhase(Phase phase) {
    if (phase != Phase::Input) {
        return;
    }
    // Polled before the swap, so that what the window pushes now still counts for this frame.
    if (m_Poll) {
        m_Poll();
    }
    ForgetLastFrame();
    // The old events have just been cleared, so the swap leaves the pending list empty for the
    // next pushes.
    std::swap(m_Events, m_Pending);
    for (const InputEvent& event : m_Events) {
        if (const auto* key = std::get_if<KeyEvent>(&event); key != nullptr && !key->repeat) {
            m_Keys.at(static_cast<std::size_t>(key->key)).Set(key->down);
        } else if (const auto* move = std::get_if<MouseMoveEvent>(&event)) {
            MoveMouse(move->position);
        } else if (const auto* button = std::get_if<MouseButtonEvent>(&event)) {
            // Moves first, so the position is that of the click even if no move event came before
            // it.
            MoveMouse(button->position);
            m_Buttons.at(static_cast<std::size_t>(button->button)).Set(button->down);
        } else if (const auto* wheel = std::get_if<WheelEvent>(&event)) {
            m_Wheel += wheel->delta;
        } else if (const auto* touch = std::get_if<TouchEvent>(&event)) {
            Apply(*touch);
        } else if (std::holds_alternative<FocusLostEvent>(event)) {
            ReleaseAll();
        }
    }
}

// Flags add up over a frame: a press and a release in one frame leave down and up set and held
// clear. A second press while held sets nothing.
void Input::Switch::Set(bool pressed) {
    down = down || (pressed && !held);
    up = up || (!pressed && held);
    held = pressed;
}

void Input::ForgetLastFrame() {
    m_Events.clear();
    for (const std::span<Switch> switches : {std::span<Switch>(m_Keys), std::span<Switch>(m_Buttons)}) {
        for (Switch& each : switches) {
            each = {.held = each.held};
        }
    }
    // A lifted finger stays listed through the frame in which it lifted and goes here.
    std::erase_if(m_Touches, IsLifted);
    for (Touch& touch : m_Touches) {
        touch.phase = TouchPhase::Stationary;
        touch.delta = {};
    }
    m_MouseDelta = m_PointerDelta = m_Wheel = {};
}

void Input::MoveMouse(glm::vec2 position) {
    // The first position ever seen has nothing to be measured from, so it gives no movement.
    const glm::vec2 delta = std::exchange(m_MouseSeen, true) ? position - m_MousePosition : glm::vec2();
    m_MouseDelta += delta;
    m_PointerDelta += delta;
    m_MousePosition = m_PointerPosition = position;
}

void Input::Apply(const TouchEvent& event) {
    // Lifted touches are passed over, so a finger number used again in the same frame gets a new
    // entry.
    auto touch = std::ranges::find_if(
        m_Touches, [&](const Touch& other) { return other.finger == event.finger && !IsLifted(other); });
    if (touch == m_Touches.end()) {
        // Fingers that were never seen to land are ignored, such as one already cancelled by a
        // loss of focus.
        if (event.phase != TouchPhase::Began) {
            return;
        }
        touch = m_Touches.insert(touch, {.finger = event.finger, .position = event.position});
    }
    const glm::vec2 delta = event.position - touch->position;
    touch->delta += delta;
    touch->position = event.position;
    // A finger that lands and moves within one frame has still just begun.
    if (touch->phase != TouchPhase::Began || event.phase != TouchPhase::Moved) {
        touch->phase = event.phase;
    }
    // When the first finger is gone, the next in line drives the pointer. Its delta comes from its
    // own last position, so the change of finger adds no jump.
    if (touch == m_Touches.begin()) {
        m_PointerDelta += delta;
        m_PointerPosition = event.position;
    }
}

void Input::ReleaseAll() {
    for (Switch& key : m_Keys) {
        // Goes through Set, so a held key reports up in this frame, while one not held reports
        // nothing.
        key.Set(false);
    }
    for (Switch& button : m_Buttons) {
        button.Set(false);
    }
    for (Touch& touch : m_Touches) {
        touch.phase = IsLifted(touch) ? touch.phase : TouchPhase::Cancelled;
    }
}

} // namespace Engine

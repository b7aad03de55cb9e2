/*
 * Turns window events into pointer, scroll, key and text calls on a page. Send sorts the events by
 * type and passes the left mouse button and mouse moves through Touch, the same path that fingers
 * take. Touch follows one press at a time in m_Press and decides between tap and drag.
 */
#include "engine/web/WebInput.h"

#include "engine/web/WebPage.h"

#include <utility>

namespace Engine {
namespace {

/// The pointer that the mouse counts as.
constexpr std::int64_t kMouse = -1;
constexpr float kPixelsPerNotch = 80;
/// A press that moves further than this many pixels is a drag.
constexpr float kTapRadius = 10;

// Screen y grows upwards and page y downwards: in a frame whose top is at 600, screen y 580
// becomes 20.
glm::ivec2 InPage(Vec2 screen, const Rect& frame) {
    return {screen.x - frame.x, frame.Max().y - screen.y};
}

} // namespace

void WebInput::Send(const InputEvent& event, const Rect& frame, WebPage& page) {
    if (const auto* move = std::get_if<MouseMoveEvent>(&event)) {
        m_Mouse = move->position;
        page.MovePointer(InPage(move->position, frame));
        Touch({kMouse, TouchPhase::Moved, move->position}, frame, page);
    } else if (const auto* button = std::get_if<MouseButtonEvent>(&event);
               button != nullptr && button->button == MouseButton::Left) {
        Touch({kMouse, button->down ? TouchPhase::Began : TouchPhase::Ended, button->position}, frame, page);
    } else if (const auto* touch = std::get_if<TouchEvent>(&event)) {
        Touch(*touch, frame, page);
    } else if (const auto* wheel = std::get_if<WheelEvent>(&event)) {
        // Scrolls at the last known mouse position, or at the frame's centre before the mouse has
        // first moved.
        if (const Vec2 place = m_Mouse.value_or(frame.Center()); frame.Contains(place)) {
            page.Scroll(InPage(place, frame), wheel->delta * Vec2(-kPixelsPerNotch, kPixelsPerNotch));
        }
    } else if (const auto* key = std::get_if<KeyEvent>(&event)) {
        page.PressKey(key->key, key->down);
    } else if (const auto* text = std::get_if<TextEvent>(&event)) {
        page.Type(text->text);
    } else if (std::holds_alternative<FocusLostEvent>(event)) {
        // The release may never arrive once the focus is gone.
        Cancel();
    }
}

void WebInput::Touch(const TouchEvent& touch, const Rect& frame, WebPage& page) {
    const glm::ivec2 position = InPage(touch.position, frame);
    // Only the start must lie in the frame; a drag may leave it. Other pointers are ignored until
    // this press ends.
    if (touch.phase == TouchPhase::Began && !m_Press && frame.Contains(touch.position)) {
        m_Press = Press{touch.finger, position, position};
    }
    if (!m_Press || m_Press->pointer != touch.finger) {
        return;
    }
    // Stays true once set, so coming back to the start does not make a tap.
    m_Press->dragging = m_Press->dragging || glm::length(Vec2(position - m_Press->start)) > kTapRadius;
    if (m_Press->dragging && position != m_Press->last) {
        // `last` stands still until the drag begins, so no distance is lost: moves of 6 and then
        // 15 pixels from the start scroll nothing and then 15.
        page.Scroll(m_Press->start, position - std::exchange(m_Press->last, position));
    }
    if (touch.phase == TouchPhase::Ended && !m_Press->dragging) {
        page.Click(m_Press->start);
    }
    if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Cancelled) {
        Cancel();
    }
}

} // namespace Engine

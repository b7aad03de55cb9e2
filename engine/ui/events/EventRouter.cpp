/*
 * Turns a frame's input events into handler calls during the pointer phase. Every mouse button and
 * finger has a Pointer record that remembers what lies under it and which objects its press
 * captured. Move and Hover refresh that record, then Press picks the targets and Release lets them
 * go, so a press or lift has to be preceded by a move to its position. Press, click, drag and
 * scroll calls go to the nearest object upwards with an enabled handler, while hover calls go to
 * the whole chain of parents. Events that are not about a pointer go to the selected object.
 */
#include "engine/ui/events/EventRouter.h"

#include "engine/input/Input.h"
#include "engine/scene/Component.h"
#include "engine/scene/Log.h"
#include "engine/scene/Time.h"
#include "engine/ui/EventSystem.h"

#include <algorithm>

namespace Engine::UI {

namespace {

// Doubled, it also limits how far apart the presses of a double click may land.
constexpr float kDragThreshold = 10; ///< Pixels.
constexpr double kDoubleClickSeconds = 0.3;

/// The nearest object, from this one up, with an enabled handler of that kind.
template <class Handler>
SceneObject* NearestObject(SceneObject* object) {
    const auto handles = [](Component* component) {
        return component->IsActiveAndEnabled() && dynamic_cast<Handler*>(component) != nullptr;
    };
    // An object whose handlers are all disabled is passed over, so its parent can still answer.
    while (object != nullptr && std::ranges::none_of(object->GetAll<Component>(), handles)) {
        object = object->Parent();
    }
    return object;
}

/// The pointers stay good whatever a handler destroys: memory goes only at the end of the frame.
template <class Handler, class... Parameters, class... Arguments>
void Send(SceneObject* object, void (Handler::*method)(Parameters...), const Arguments&... arguments) {
    // Callers hand over targets that may be empty, so none of them has to check first.
    if (object == nullptr) {
        return;
    }
    for (Component* component : object->GetAll<Component>()) {
        // Enabled is asked just before each call, because a handler earlier in this loop may have
        // switched a later one off.
        if (auto* handler = dynamic_cast<Handler*>(component); handler != nullptr && component->IsActiveAndEnabled()) {
            Log::Guard([&] { (handler->*method)(arguments...); });
        }
    }
}

} // namespace

EventRouter::EventRouter() : m_Input(Input::Get()) {
    for (std::size_t button = 0; button < m_Mouse.size(); ++button) {
        m_Mouse[button].event.button = static_cast<MouseButton>(button);
    }
}

bool EventRouter::IsPointerOverUI() const {
    const auto isOverUI = [](Vec2 position) { return EventSystem::HitTest(position) != nullptr; };
    // A quick tap may have closed the very panel that it landed on.
    return m_FrameOfUIPress == Time::FrameCount() || isOverUI(m_Input.PointerPosition()) ||
           std::ranges::any_of(m_Input.Touches(), isOverUI, &Touch::position);
}

void EventRouter::Select(SceneObject* object) {
    if (object != m_Selected) {
        // The field already holds the new object while OnDeselect runs, so a handler that asks for
        // the selection sees the new one. Null simply clears it.
        Send(std::exchange(m_Selected, object), &ISelectHandler::OnDeselect);
        Send(m_Selected, &ISelectHandler::OnSelect);
    }
}

void EventRouter::OnPhase(Phase phase) {
    if (phase != Phase::Pointer) {
        return;
    }
    if (m_Systems == 0) {
        // Presses and drags still held when the last system goes away are ended here, so their
        // handlers get OnPointerUp and OnEndDrag. On later frames nothing is left to end.
        CancelPointers();
        return;
    }
    for (const InputEvent& event : m_Input.Events()) {
        Route(event);
    }
    if (m_MouseInUse) {
        // Things also move under a mouse that stands still.
        Hover(m_Mouse[0], EventSystem::HitTest(m_Input.MousePosition()));
    }
}

void EventRouter::Route(const InputEvent& event) {
    if (const auto* move = std::get_if<MouseMoveEvent>(&event)) {
        MoveMouse(move->position);
    } else if (const auto* button = std::get_if<MouseButtonEvent>(&event)) {
        // The event brings its own position, and Press and Release both rely on the hit that this
        // finds.
        MoveMouse(button->position);
        Pointer& pointer = m_Mouse.at(static_cast<std::size_t>(button->button));
        if (button->down) {
            Press(pointer);
        } else {
            Release(pointer, Ending::Lifted);
        }
    } else if (const auto* wheel = std::get_if<WheelEvent>(&event)) {
        // A copy, so that the scroll amount does not stay behind in the left button's record.
        PointerEvent scroll = m_Mouse[0].event;
        scroll.scroll = wheel->delta;
        Send(NearestObject<IScrollHandler>(scroll.hit), &IScrollHandler::OnScroll, scroll);
    } else if (const auto* touch = std::get_if<TouchEvent>(&event)) {
        Route(*touch);
    } else {
        if (std::holds_alternative<FocusLostEvent>(event)) {
            // The pointers are let go before the selected object hears that the focus is lost.
            CancelPointers();
        }
        Send(m_Selected, &ISelectHandler::OnKeyboard, event);
    }
}

void EventRouter::MoveMouse(Vec2 position) {
    m_MouseInUse = true;
    // One hit test serves all the buttons. Hovering follows the first one alone, or an object
    // would be entered once per button.
    SceneObject* hit = EventSystem::HitTest(position);
    for (Pointer& pointer : m_Mouse) {
        Move(pointer, position, hit);
    }
    Hover(m_Mouse[0], hit);
}

void EventRouter::Route(const TouchEvent& touch) {
    // The first touch after mouse use takes the mouse's hover away, and OnPhase stops renewing it
    // until the mouse sends another event.
    if (std::exchange(m_MouseInUse, false)) {
        Hover(m_Mouse[0], nullptr);
    }
    // The record is made at the finger's first event. The delta computed for it then has no
    // meaning, but nothing is dragged yet and Press sets it back to zero.
    Pointer& pointer = m_Fingers[touch.finger];
    pointer.event.pointerId = touch.finger;
    Move(pointer, touch.position, EventSystem::HitTest(touch.position));
    Hover(pointer, pointer.event.hit);
    if (touch.phase == TouchPhase::Began) {
        Press(pointer);
    } else if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Cancelled) {
        // Release has to come before the hover is cleared, since it compares the current hit with
        // the click target, and Hover sets that hit to null.
        Release(pointer, touch.phase == TouchPhase::Ended ? Ending::Lifted : Ending::Cancelled);
        Hover(pointer, nullptr);
        m_Fingers.erase(touch.finger);
    }
}

void EventRouter::CancelPointers() {
    const auto cancel = [](Pointer& pointer) {
        // A cancelled release still sends OnPointerUp, and OnEndDrag if a drag was running, but no
        // click.
        Release(pointer, Ending::Cancelled);
        Hover(pointer, nullptr);
    };
    std::ranges::for_each(m_Mouse, cancel);
    std::ranges::for_each(m_Fingers, cancel, &std::pair<const std::int64_t, Pointer>::second);
    m_Fingers.clear();
    m_MouseInUse = false;
}

void EventRouter::Hover(Pointer& pointer, SceneObject* hit) {
    pointer.event.hit = hit;
    // The innermost object stands for the whole chain: while it stays the same, no enter or exit
    // is sent.
    if (pointer.hovered.empty() ? hit == nullptr : hit != nullptr && hit == pointer.hovered.front()) {
        return;
    }
    const std::vector<Base::Ref<SceneObject>> before = std::exchange(pointer.hovered, {});
    for (SceneObject* object = hit; object != nullptr; object = object->Parent()) {
        pointer.hovered.emplace_back(object);
    }
    // Objects found in both chains hear nothing. Going from one button to another on the same
    // panel, the first button exits and the second enters, while the panel stays hovered.
    const auto tellMissing = [&](const auto& objects, const auto& from, auto method) {
        for (SceneObject* object : objects) {
            if (std::ranges::find(from, object, &Base::Ref<SceneObject>::Get) == from.end()) {
                Send(object, method, pointer.event);
            }
        }
    };
    tellMissing(before, pointer.hovered, &IPointerHoverHandler::OnPointerExit);
    tellMissing(pointer.hovered, before, &IPointerHoverHandler::OnPointerEnter);
}

void EventRouter::Move(Pointer& pointer, Vec2 position, SceneObject* hit) {
    PointerEvent& event = pointer.event;
    event.hit = hit;
    event.delta = position - std::exchange(event.position, position);
    if (!pointer.dragged || event.delta == Vec2(0)) {
        return;
    }
    if (!event.dragging) {
        const auto* handler = pointer.dragged->Get<IDragHandler>();
        const bool atOnce = handler != nullptr && handler->DragsAtOnce();
        // The distance is taken from where the press began, not from the last event. With three
        // moves of 4 pixels in a line, 4 and 8 are too short and the drag starts at 12, with a
        // delta of 4.
        if (!atOnce && glm::distance(position, event.pressPosition) < kDragThreshold) {
            return;
        }
        event.dragging = true;
        // Once a drag begins, the release no longer clicks.
        pointer.clicked = nullptr;
        // When another object holds the press, such as a button in a list that is being dragged,
        // it is let go now. An object that handles both stays pressed until the release.
        if (pointer.pressed != pointer.dragged) {
            Send(std::exchange(pointer.pressed, nullptr), &IPointerPressHandler::OnPointerUp, event);
        }
        Send(pointer.dragged, &IDragHandler::OnBeginDrag, event);
    }
    Send(pointer.dragged, &IDragHandler::OnDrag, event);
}

void EventRouter::Press(Pointer& pointer) {
    Release(pointer, Ending::Cancelled); // In case the last release never came.
    PointerEvent& event = pointer.event;
    // Compared with the press just before it, so a quick third press in the same place counts 3.
    const bool again = event.hit == m_LastPress.hit && event.button == m_LastPress.button &&
                       Time::RealNow() - m_LastPressTime < kDoubleClickSeconds &&
                       glm::distance(event.position, m_LastPress.position) < 2 * kDragThreshold;
    event.clickCount = again ? m_LastPress.clickCount + 1 : 1;
    event.pressPosition = event.position;
    event.delta = {};
    m_LastPress = event;
    m_LastPressTime = Time::RealNow();
    if (event.hit) {
        m_FrameOfUIPress = Time::FrameCount();
    }

    // The three targets are searched for separately and may differ: a button can take the press
    // and the click while the list around it takes the drag.
    pointer.pressed = NearestObject<IPointerPressHandler>(event.hit);
    pointer.clicked = NearestObject<IPointerClickHandler>(event.hit);
    pointer.dragged = NearestObject<IDragHandler>(event.hit);
    // A control keeps the press to itself: a slider on a panel that takes clicks does not click the panel.
    if (pointer.pressed && pointer.clicked && !pointer.clicked->IsInside(*pointer.pressed)) {
        pointer.clicked = nullptr;
    }
    // A press here can only clear the selection. It does so before OnPointerDown, so a handler
    // that selects its object there is not undone.
    if (NearestObject<ISelectHandler>(event.hit) != m_Selected) {
        Select(nullptr);
    }
    Send(pointer.pressed, &IPointerPressHandler::OnPointerDown, event);
}

void EventRouter::Release(Pointer& pointer, Ending ending) {
    PointerEvent& event = pointer.event;
    // Each target is taken out of the record before its call, so a second Release finds nothing to
    // send.
    Send(std::exchange(pointer.pressed, nullptr), &IPointerPressHandler::OnPointerUp, event);
    SceneObject* clicked = std::exchange(pointer.clicked, nullptr);
    // The lift must find the same click handler as the press did. Sliding off a button cancels its
    // click, and sliding back before a drag starts restores it.
    if (clicked != nullptr && ending == Ending::Lifted && clicked == NearestObject<IPointerClickHandler>(event.hit)) {
        Send(clicked, &IPointerClickHandler::OnPointerClick, event);
    }
    if (SceneObject* dragged = std::exchange(pointer.dragged, nullptr); event.dragging) {
        Send(dragged, &IDragHandler::OnEndDrag, event);
    }
    // Reset last, so that OnPointerUp, OnPointerClick and OnEndDrag can still see whether this was
    // a drag.
    event.dragging = false;
}

} // namespace Engine::UI

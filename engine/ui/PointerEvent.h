#pragma once

#include "base/Ref.h"
#include "engine/input/InputEvent.h"
#include "engine/scene/Math.h"

namespace Engine {
class SceneObject;
} // namespace Engine

namespace Engine::UI {

/// One mouse button or one finger, at one moment. RectTransform::ScreenToLocal turns its positions into local ones.
struct PointerEvent {
    static constexpr std::int64_t kMouse = -1;

    std::int64_t pointerId = kMouse;        ///< Or the finger's number.
    MouseButton button = MouseButton::Left; ///< Left for a finger, and for hovering.
    Vec2 position{0};                       ///< Screen pixels from the bottom left.
    Vec2 delta{0};                          ///< Since the last event.
    Vec2 pressPosition{0};
    Vec2 scroll{0};     ///< Notches; y is positive away from the user.
    int clickCount = 0; ///< 2 from the second press of a double click on.
    bool dragging = false;
    Base::Ref<SceneObject> hit; ///< The graphic under the pointer.
};

// A component takes events by deriving from these. Each kind goes to the enabled components of the nearest object, at
// or above the graphic that was hit, that has a handler for it. Handlers may destroy anything.

/// Unlike the others, goes to every object from the graphic up.
class IPointerHoverHandler {
public:
    virtual ~IPointerHoverHandler() = default;
    virtual void OnPointerEnter(const PointerEvent&) {}
    virtual void OnPointerExit(const PointerEvent&) {}
};

class IPointerPressHandler {
public:
    virtual ~IPointerPressHandler() = default;
    virtual void OnPointerDown(const PointerEvent&) {}
    /// Wherever the pointer is by then; also when another object begins to drag.
    virtual void OnPointerUp(const PointerEvent&) {}
};

class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    /// Pressed and released on this object, with no drag between.
    virtual void OnPointerClick(const PointerEvent&) = 0;
};

class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    /// True to begin with the first movement, not once it is clearly no click.
    [[nodiscard]] virtual bool DragsAtOnce() const { return false; }
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}
};

class IScrollHandler {
public:
    virtual ~IScrollHandler() = default;
    virtual void OnScroll(const PointerEvent&) = 0;
};

/// One object at a time is selected: the control that was pressed last.
class ISelectHandler {
public:
    virtual ~ISelectHandler() = default;
    virtual void OnSelect() {}
    virtual void OnDeselect() {}
    /// Key, text and composition events, while it is selected.
    virtual void OnKeyboard(const InputEvent&) {}
};

} // namespace Engine::UI

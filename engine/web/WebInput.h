#pragma once

#include "engine/input/InputEvent.h"
#include "engine/scene/Math.h"

namespace Engine {

class WebPage;

/// Passes the window's input on to a page. The mouse is a finger: a drag scrolls, and only a tap clicks.
class WebInput {
public:
    /// `frame` is where the page is on the screen.
    void Send(const InputEvent& event, const Rect& frame, WebPage& page);

    /// Forgets a press that is under way.
    void Cancel() { m_Press.reset(); }

private:
    struct Press {
        std::int64_t pointer;
        glm::ivec2 start;
        glm::ivec2 last;
        bool dragging = false;
    };

    void Touch(const TouchEvent& touch, const Rect& frame, WebPage& page);

    std::optional<Press> m_Press;
    std::optional<Vec2> m_Mouse;
};

} // namespace Engine

/*
 * Looks up the object's rectangle on first need and remembers it.
 */
#include "engine/ui/Element.h"

namespace Engine::UI {

RectTransform& Element::Rectangle() const {
    if (!m_Rectangle) {
        m_Rectangle = Owner().GetOrAdd<RectTransform>();
    }
    return *m_Rectangle;
}

} // namespace Engine::UI

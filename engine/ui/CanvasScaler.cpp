/*
 * Compares the screen with the reference size on each axis and picks the ratio that the mode calls
 * for.
 */
#include "engine/ui/CanvasScaler.h"

#include <algorithm>

namespace Engine::UI {

float CanvasScaler::ScaleFor(Vec2 pixels) const {
    const Vec2 scale = pixels / glm::max(m_Reference, 1.0F);
    switch (m_Mode) {
    case ScaleMode::Width:
        return scale.x;
    case ScaleMode::Height:
        return scale.y;
    case ScaleMode::Shrink:
        return std::max(scale.x, scale.y);
    default:
        // A screen of 2560 by 1080 against 1920 by 1080 gives 1.33 and 1; taking 1 leaves 2560 by
        // 1080 units.
        return std::min(scale.x, scale.y);
    }
}

void CanvasScaler::DeclareFields(Base::Fields& fields) {
    fields("reference", m_Reference);
    fields("mode", m_Mode);
}

} // namespace Engine::UI

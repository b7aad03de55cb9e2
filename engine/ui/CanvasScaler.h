#pragma once

#include "engine/ui/Element.h"

namespace Engine::UI {

enum class ScaleMode {
    Expand, ///< The canvas is at least the reference size both ways, so a layout made for it always fits.
    Shrink, ///< It is at most that size.
    Width,
    Height,
};

/// Beside a root canvas, scales it with the screen. Without one, a unit is a pixel.
class CanvasScaler final : public Element {
public:
    [[nodiscard]] Vec2 ReferenceResolution() const { return m_Reference; }
    void SetReferenceResolution(Vec2 size) { Assign(m_Reference, size); }

    /// Pixels to a unit on a screen of that size.
    [[nodiscard]] float ScaleFor(Vec2 pixels) const;

    void DeclareFields(Base::Fields& fields) override;

private:
    Vec2 m_Reference{1920, 1080};
    ScaleMode m_Mode = ScaleMode::Expand;
};

} // namespace Engine::UI

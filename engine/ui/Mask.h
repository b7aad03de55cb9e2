#pragma once

#include "engine/ui/Element.h"

namespace Engine::UI {

/// Cuts what is below its object to its rectangle, for drawing and for the pointer. The cut stays upright on the
/// canvas.
class Mask final : public Element {
public:
    /// In its object's space.
    [[nodiscard]] Rect Window() const { return m_Padding.Inside(Rectangle().LocalRect()); }

    void DeclareFields(Base::Fields& fields) override { fields("padding", m_Padding); }

private:
    Edges m_Padding;
};

} // namespace Engine::UI

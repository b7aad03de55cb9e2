#pragma once

#include "engine/ui/Element.h"

namespace Engine::UI {

/// Fades and switches off everything on and below its object, nested canvases included.
class CanvasGroup final : public Element {
public:
    /// What is faded out still takes the pointer, unless it is told not to.
    [[nodiscard]] float Alpha() const { return m_Alpha; }
    void SetAlpha(float alpha) { Assign(m_Alpha, Clamp01(alpha)); }

    /// Whether its controls respond.
    [[nodiscard]] bool Interactable() const { return m_Interactable; }
    void SetInteractable(bool interactable) { m_Interactable = interactable; }

    /// False lets the pointer through to what is behind.
    [[nodiscard]] bool BlocksRaycasts() const { return m_BlocksRaycasts; }
    void SetBlocksRaycasts(bool blocks) { Assign(m_BlocksRaycasts, blocks); }

    void DeclareFields(Base::Fields& fields) override;

private:
    float m_Alpha = 1;
    bool m_Interactable = true;
    bool m_BlocksRaycasts = true;
};

} // namespace Engine::UI

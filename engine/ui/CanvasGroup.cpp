/*
 * Names the fields that hold the group's fade, response and pointer blocking.
 */
#include "engine/ui/CanvasGroup.h"

namespace Engine::UI {

void CanvasGroup::DeclareFields(Base::Fields& fields) {
    fields("alpha", m_Alpha);
    fields("interactable", m_Interactable);
    fields("blocksRaycasts", m_BlocksRaycasts);
}

} // namespace Engine::UI

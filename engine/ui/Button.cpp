/*
 * Answers an accepted click first with the reactions read from its file, then with the Clicked
 * signal.
 */
#include "engine/ui/Button.h"

namespace Engine::UI {

void Button::OnPointerClick(const PointerEvent& event) {
    if (Accepts(event)) {
        Run(m_OnClick);
        Clicked.Raise();
    }
}

void Button::DeclareFields(Base::Fields& fields) {
    Selectable::DeclareFields(fields);
    fields("onClick", m_OnClick);
}

} // namespace Engine::UI

/*
 * Keeps an on/off state and its mark in step, flipping both on an accepted click.
 */
#include "engine/ui/Toggle.h"

namespace Engine::UI {

void Toggle::SetOn(bool on) {
    if (on != m_IsOn) {
        // State and mark change first, so listeners see the new ones.
        SetOnWithoutNotify(on);
        ValueChanged.Raise(on);
    }
}

void Toggle::SetOnWithoutNotify(bool on) {
    m_IsOn = on;
    if (m_Mark) {
        m_Mark->SetActive(on);
    }
}

void Toggle::OnPointerClick(const PointerEvent& event) {
    if (Accepts(event)) {
        SetOn(!m_IsOn);
    }
}

void Toggle::DeclareFields(Base::Fields& fields) {
    Selectable::DeclareFields(fields);
    fields("isOn", m_IsOn);
    fields("mark", m_Mark);
}

void Toggle::OnCreate() {
    Selectable::OnCreate();
    // The isOn field is bound straight to m_IsOn, bypassing the mark.
    SetOnWithoutNotify(m_IsOn);
}

} // namespace Engine::UI

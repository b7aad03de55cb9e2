/*
 * Puts its own handlers on the items of an opened list, so that choosing the current one can be
 * reported too. A ticked item leads to OnSelectItemEx, which turns its place into a value and
 * closes the list.
 */
#include "app/ui/widgets/DropdownExtension.h"

#include "engine/ui/Toggle.h"

namespace GM {

using Engine::UI::Toggle;

void DropdownExtension::ShowController() {
    Show();
    if (OpenList() == nullptr) {
        return;
    }
    for (Toggle* toggle : OpenList()->Require("Content").FindAllInChildren<Toggle>()) {
        // The order matters: the old handlers must not hear the unticking, and the new one would
        // take it for a choice.
        toggle->ValueChanged.Clear();
        toggle->SetOn(false);
        toggle->ValueChanged.Add(this, [this, toggle](bool) { OnSelectItemEx(*toggle); });
    }
}

void DropdownExtension::OnSelectItemEx(Toggle& toggle) {
    if (!toggle.IsOn()) {
        toggle.SetOn(true); // Which comes back here.
        return;
    }
    // Sibling 1 is item 0 and sibling 3 is item 2.
    const int index = toggle.Owner().SiblingIndex() - 1; // The item that they were copied from comes first.
    if (index < 0) {
        return;
    }
    if (index == Value() && m_AlwaysCallback) {
        ValueChanged.Raise(index);
    } else {
        SetValue(index);
    }
    Hide();
}

void DropdownExtension::OnPointerClick(const Engine::UI::PointerEvent& event) {
    if (Accepts(event)) {
        ShowController();
    }
}

void DropdownExtension::DeclareFields(Base::Fields& fields) {
    Dropdown::DeclareFields(fields);
    fields("alwaysCallback", m_AlwaysCallback);
}

} // namespace GM

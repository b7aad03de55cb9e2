#pragma once

#include "base/Signal.h"
#include "engine/ui/Reaction.h"
#include "engine/ui/Selectable.h"

namespace Engine::UI {

class Button : public Selectable, public IPointerClickHandler {
public:
    /// Clearing it leaves the template's own reactions.
    Base::Signal<> Clicked;

    void OnPointerClick(const PointerEvent& event) override;
    void DeclareFields(Base::Fields& fields) override;

private:
    std::vector<Reaction> m_OnClick;
};

} // namespace Engine::UI

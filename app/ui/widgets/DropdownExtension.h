#pragma once

#include "engine/ui/Dropdown.h"

namespace Engine::UI {
class Toggle;
} // namespace Engine::UI

namespace GM {

/// The toolkit's dropdown, which with `alwaysCallback` also reports an item that is chosen again.
class DropdownExtension final : public Engine::UI::Dropdown {
public:
    /// Opens the list, with nothing ticked.
    void ShowController();
    void OnSelectItemEx(Engine::UI::Toggle& toggle);

    void OnPointerClick(const Engine::UI::PointerEvent& event) override;
    void DeclareFields(Base::Fields& fields) override;

private:
    bool m_AlwaysCallback = false;
};

} // namespace GM

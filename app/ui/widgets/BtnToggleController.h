#pragma once

#include "base/Signal.h"
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"

#include <vector>

namespace GM {

/// Makes the active buttons on and below its object a radio group.
class BtnToggleController final : public Engine::Component {
public:
    /// With the index of the button that was clicked, also when it was the current one.
    Base::Signal<int> beClick;
    /// With the index of each other button, after a click or a Reset.
    Base::Signal<int> unSelect;

    /// In hierarchy order.
    std::vector<Base::Ref<Engine::UI::Button>> btns;

    /// Collects the buttons and replaces their click handlers. The first looks selected, but none is current.
    /// Also runs at creation.
    void Init();
    /// Makes a button current without raising beClick; the first, for an index that is out of range.
    void Reset(int initIndex);
    /// Destroys the buttons at once, and removes every handler of beClick.
    void Clear();
    /// From Init until Clear. A cleared group has no buttons to count, which is not the same as none found.
    [[nodiscard]] bool Collected() const { return m_Collected; }

    [[nodiscard]] Engine::UI::Button* CurrentBtn() const { return m_CurrentBtn; }

    void DeclareFields(Base::Fields& fields) override;

protected:
    void OnCreate() override { Init(); }

private:
    void MakeCurrent(Engine::UI::Button* button);

    std::shared_ptr<Engine::Texture> m_SelectSprite;
    std::shared_ptr<Engine::Texture> m_OldSprite;
    Base::Ref<Engine::UI::Button> m_CurrentBtn;
    bool m_Collected = false;
};

} // namespace GM

#pragma once

#include "engine/scene/Component.h"

namespace GM {

/// Anchors its rectangle, whose parent fills the screen, inside the part that no notch or rounded corner covers.
class SafeAreaRect final : public Engine::Component {
public:
    void DeclareFields(Base::Fields& fields) override { fields("enableBottom", m_EnableBottom); }

protected:
    void OnCreate() override { Fit(); }
    void OnFrame() override { Fit(); }

private:
    void Fit();

    bool m_EnableBottom = true; ///< False lets it reach the bottom of the screen.
    Engine::Rect m_FittedArea;
    Engine::Vec2 m_FittedScreen{0};
};

} // namespace GM

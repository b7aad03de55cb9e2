#pragma once

#include "engine/scene/Component.h"

namespace GM {

/// Anchors its rectangle, whose parent fills the screen, inside the part that no notch or rounded corner covers.
class SafeAreaRect final : public Engine::Component {
public:
    /// The screen and its safe area, in pixels, for a scene that lays itself out by hand.
    struct SceneParam {
        float screenW = 0;
        float screenH = 0;
        float safeAreaX = 0; ///< These two are half the safe area's corner.
        float safeAreaY = 0;
        float safeAreaW = 0; ///< These two are half of what the safe area leaves out of each dimension.
        float safeAreaH = 0;
    };

    [[nodiscard]] static SceneParam GetSceneParam();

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

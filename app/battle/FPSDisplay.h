#pragma once

#include "engine/scene/Component.h"

namespace Engine::UI {
class Text;
}

namespace GM {

/// Shows the smoothed frame time at the top of the screen, over everything, for builds that use the test path.
class FPSDisplay final : public Engine::Component {
public:
    /// Puts an enabled one on the object, or destroys the one that is there.
    static void Show(Engine::SceneObject& object, bool isOn);

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;

    float deltaTime = 0;
    Base::Ref<Engine::SceneObject> m_Overlay;
    Base::Ref<Engine::UI::Text> m_Label;
};

} // namespace GM

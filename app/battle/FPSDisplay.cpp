/*
 * Keeps a running average of the frame time and writes it to a label on an overlay, which lives
 * from OnEnable to OnDisable.
 */
#include "app/battle/FPSDisplay.h"

#include "base/Format.h"
#include "engine/scene/Assets.h"
#include "engine/scene/Screen.h"
#include "engine/scene/Template.h"
#include "engine/scene/Time.h"
#include "engine/ui/Text.h"

namespace GM {

void FPSDisplay::Show(Engine::SceneObject& object, bool isOn) {
    if (isOn) {
        object.GetOrAdd<FPSDisplay>()->SetEnabled(true);
    } else {
        Engine::Destroy(object.Get<FPSDisplay>());
    }
}

void FPSDisplay::OnEnable() {
    const auto overlay = Engine::Assets::Load<Engine::Template>("Assets/GameMain/Templates/Battle/FrameRate.template");
    m_Overlay = Engine::Instantiate(*overlay, &Owner());
    m_Label = m_Overlay->Require<Engine::UI::Text>("Label");
}

void FPSDisplay::OnDisable() {
    Engine::Destroy(m_Overlay.Get());
}

void FPSDisplay::OnFrame() {
    // Moves a tenth of the way to the newest frame time. Starting from 0 with steady 20 ms frames
    // it gives 2 ms, then 3.8 ms, so the first readings look too fast.
    deltaTime += (Engine::Time::RealDelta() - deltaTime) * 0.1F;
    if (m_Label != nullptr && deltaTime > 0) {
        const int size = Engine::Screen::Height() * 2 / 100;
        m_Label->SetFontSize(static_cast<float>(size));
        m_Label->SetText(Base::Format("{0:0.0} ms ({1:0.} fps)", deltaTime * 1000, 1 / deltaTime));
    }
}

} // namespace GM

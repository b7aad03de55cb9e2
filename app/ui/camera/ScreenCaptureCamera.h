#pragma once

#include "base/Signal.h"
#include "engine/scene/Component.h"

namespace Engine {
class Camera;
class Texture;
namespace UI {
class RectTransform;
} // namespace UI
} // namespace Engine

namespace GM {

/// Takes a picture of one area of the screen: what its own camera sees, with a copy of a UI rectangle laid over it.
/// Below it are the camera, and a canvas with a scaler that this camera draws.
class ScreenCaptureCamera final : public Engine::Component {
public:
    /// The area has the rectangle's size, as pixels, and its local position is the offset from the screen's centre.
    /// What lies off the screen is transparent. The rig must stay active until the picture comes, at the frame's end.
    /// The field of view becomes 30 degrees for `nearFov` and otherwise 60, and stays so.
    void ScreenCapture(Engine::UI::RectTransform& targetRect, bool nearFov = false);

    Base::Signal<const std::shared_ptr<Engine::Texture>&> CaptureComplete;

private:
    void OnCreate() override;
    Engine::Routine DelayCapture(Base::Ref<Engine::UI::RectTransform> targetRect, bool nearFov);

    Base::Ref<Engine::Camera> m_Camera;
};

} // namespace GM

#pragma once

#include "engine/scene/Component.h"

#include <optional>

namespace GM {

/// Keeps a thing in the scene, such as a marker, within two sizes on the screen, so that it can be read and touched
/// from far away and does not swamp the view from near by. Between the two it keeps the size that its object was
/// given, and so grows and shrinks with distance as everything else does.
///
/// A size is the height of one unit of the object's own space, in pixels of a screen 1080 pixels high, as the main
/// camera sees it at the object's depth; on another screen it is that share of the height. The object is scaled about
/// its own origin, so put the origin where the thing stands. It runs after the frame's moves, on the main thread.
class ScreenSizeLimits final : public Engine::Component {
public:
    float minPixels = 0;
    float maxPixels = 0; ///< 0 for no upper limit.

    void DeclareFields(Base::Fields& fields) override;

private:
    void OnLateFrame() override;

    std::optional<Engine::Vec3> m_GivenScale; ///< The local scale that it had before it was first changed here.
};

} // namespace GM

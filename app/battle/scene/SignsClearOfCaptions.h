#pragma once

#include "engine/scene/Component.h"

namespace GM {

/// Puts each name and flag on the sand table out of sight while it would lie under the captions, the date or the top
/// bar, or past the screen's edge, and back once it is clear, so that no sign is read half covered, cut or through a
/// caption. A sign is the sprite "Face" of a child of one of the objects in `signs`. It keeps clear of the rectangles
/// of the UI objects in `covers`, within the screen, and above the top of `floor`. It fades a sign in a fifth of a
/// second through the alpha of its renderer's own `_TintColor`, which the timeline leaves alone: the timeline fades
/// flags in and out by their colour. It runs after the frame's animation and cameras have placed the signs and the
/// view. Main thread only.
class SignsClearOfCaptions final : public Engine::Component {
public:
    /// The material property that it fades.
    static constexpr std::string_view kFade = "_TintColor";

    void DeclareFields(Base::Fields& fields) override;
    /// After the virtual cameras have placed the camera.
    [[nodiscard]] int FrameOrder() const override { return 1001; }

private:
    void OnLateFrame() override;

    std::vector<Base::Ref<Engine::SceneObject>> m_Signs;
    std::vector<Base::Ref<Engine::SceneObject>> m_Covers;
    Base::Ref<Engine::SceneObject> m_Floor;
};

} // namespace GM

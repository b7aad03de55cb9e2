#pragma once

#include "engine/scene/Component.h"

namespace GM {

/// Puts each name on the sand table out of sight while it would lie under the captions or the date, and back once it
/// is clear, so that no name is read half covered. A name is the sprite "Face" of a child of `names`. It keeps clear
/// of the rectangles of the UI objects in `covers`, and stays above the top of `floor`: what lies between the caption
/// strip and the bar below it is too thin a sliver to read a name in. It fades a name in a fifth of a second, after the
/// frame's animation and cameras have placed the signs and the view. Main thread only.
class NamesClearOfCaptions final : public Engine::Component {
public:
    void DeclareFields(Base::Fields& fields) override;
    /// After the virtual cameras have placed the camera.
    [[nodiscard]] int FrameOrder() const override { return 1001; }

private:
    void OnLateFrame() override;

    Base::Ref<Engine::SceneObject> m_Names;
    std::vector<Base::Ref<Engine::SceneObject>> m_Covers;
    Base::Ref<Engine::SceneObject> m_Floor;
};

} // namespace GM

#pragma once

#include "engine/scene/Component.h"

namespace GM {

/// Puts each name on the sand table out of sight while it would lie under the captions or the date, and back once it
/// is clear, so that no name is read half covered. A name is the sprite "Face" of a child of `names`; `covers` are UI
/// objects, whose rectangles on the screen the names keep clear of. It fades a name in a fifth of a second, after the
/// frame's animation has placed the camera and the signs. Main thread only.
class NamesClearOfCaptions final : public Engine::Component {
public:
    void DeclareFields(Base::Fields& fields) override;
    /// After the virtual cameras have placed the camera.
    [[nodiscard]] int FrameOrder() const override { return 1001; }

private:
    void OnLateFrame() override;

    Base::Ref<Engine::SceneObject> m_Names;
    std::vector<Base::Ref<Engine::SceneObject>> m_Covers;
};

} // namespace GM

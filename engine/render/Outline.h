#pragma once

#include "engine/scene/Component.h"

namespace Engine {

enum class OutlineMode {
    Visible, ///< Hidden by what is in front.
    Always,  ///< Shows through other things.
};

/// While enabled, draws a line round the meshes on and below its object.
class Outline final : public Component {
public:
    Color color{0.91F, 0.84F, 0.64F};
    float width = 3; ///< Pixels, on a picture 1080 high.
    OutlineMode mode = OutlineMode::Visible;

    void DeclareFields(Base::Fields& fields) override;

private:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Engine

#pragma once

#include "engine/scene/Component.h"

namespace Engine {

/// The ears: sources with a spatial blend are heard from the one that was enabled last, or else from the origin.
/// Scenes::FindComponents counts them, disabled ones included.
class AudioListener final : public Component {
protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Engine

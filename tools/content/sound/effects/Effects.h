#pragma once

#include "tools/content/sound/Sound.h"

#include <functional>
#include <string>

namespace Content {

struct Effect {
    /// Below Assets/GameMain/Sounds/, without the extension.
    std::string name;
    std::function<Sound()> make;
};

/// Every synthesised sound: the drums' strokes, the interface's sounds, and those of the workshop and the outdoors.
[[nodiscard]] std::vector<Effect> AllEffects();

} // namespace Content

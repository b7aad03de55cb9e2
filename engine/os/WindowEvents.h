#pragma once

#include "engine/input/InputEvent.h"

#include <optional>

union SDL_Event;

namespace Engine {

/// The input event that a window's event stands for, if any. A window is measured in `points`, from its top left,
/// and the screen in `pixels`, from its bottom left.
[[nodiscard]] std::optional<InputEvent> TranslateEvent(const SDL_Event& event, glm::vec2 points, glm::vec2 pixels);

} // namespace Engine

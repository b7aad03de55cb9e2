#pragma once

#include "engine/scene/Routine.h"

namespace Engine::UI {
class CanvasGroup;
} // namespace Engine::UI

namespace GM {

/// Moves the group's alpha to `alpha` over `seconds`, a step at each frame's end, from whatever it is when each step
/// is taken, and sets it exactly at the end; at once for 0 seconds or less. It goes by game time, and by real time
/// while the game is paused, so that a dialog that pauses the game still shows. The group must outlive the routine:
/// run it on the group's own object.
Engine::Routine FadeCanvasGroup(Engine::UI::CanvasGroup& group, float alpha, float seconds);

} // namespace GM

#pragma once

#include "tools/content/sandtable/Campaign.h"

namespace Content::SandTable {

/// How a view shows the lettering on the table's front rim (its title, date and scale): all of it whole above the
/// captions, or none of it, under the bottom bar or below the screen. At 16:9, wider, and down to 4:3.
enum class RimFraming { Whole, Hidden };

/// The places that a beat rings: each spot in kilometres, to be seen with its rings and its name while the camera
/// stays with the beat, clear of the bars, the captions and the date at every shape.
using Ringed = std::vector<glm::vec2>;

/// The framing that the view reaches by the least move north or south that also shows `ringed`. `yaw` is the camera's
/// turn in degrees. Throws, naming the view, when no such move does.
[[nodiscard]] RimFraming FrameRim(View view, float yaw, const Ringed& ringed);

/// The view moved north or south as little as gives it that framing and shows `ringed`. Throws when none does.
[[nodiscard]] View KeepRimLettering(View view, float yaw, RimFraming framing, const Ringed& ringed);

} // namespace Content::SandTable

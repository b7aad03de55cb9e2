#pragma once

#include "tools/content/sandtable/Campaign.h"

namespace Content::SandTable {

/// How a view shows the lettering on the table's front rim (its title, date and scale): all of it whole above the
/// captions, or none of it, under the bottom bar or below the screen. At 16:9, wider, and down to 4:3.
enum class RimFraming { Whole, Hidden };

/// The framing that the view reaches by the least move north or south. `yaw` is the camera's turn in degrees.
[[nodiscard]] RimFraming FrameRim(View view, float yaw);

/// The view moved north or south as little as gives it that framing.
[[nodiscard]] View KeepRimLettering(View view, float yaw, RimFraming framing);

} // namespace Content::SandTable

#pragma once

#include "tools/content/sandtable/Campaign.h"

namespace Content::SandTable {

/// How a view shows the lettering on the table's front rim (its title, date and scale): all of it whole above the
/// captions, or none of it, under the bottom bar, below the screen or, in a view that rings places, past its sides. At
/// 16:9, wider, and down to 4:3.
enum class RimFraming { Whole, Hidden };

/// The framing that the view reaches by the least move north or south that also shows the places that a beat rings,
/// their spots in `ringed`: each with its rings and its name clear of the bars, the captions and the date at every
/// shape. `yaw` is the camera's turn in degrees. Throws, naming the view, when no such move does.
[[nodiscard]] RimFraming FrameRim(View view, float yaw, const Points& ringed);

/// The view moved north or south as little as gives it that framing and shows `ringed`. Throws when none does.
[[nodiscard]] View KeepRimLettering(View view, float yaw, RimFraming framing, const Points& ringed);

} // namespace Content::SandTable

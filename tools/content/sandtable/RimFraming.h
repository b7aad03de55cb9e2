#pragma once

#include "tools/content/sandtable/Sights.h"

#include <functional>

namespace Content::SandTable {

/// How a view shows the lettering on the table's front rim (its title, date and scale): all of it whole above the
/// captions, or none of it, under the bottom bar, below the screen or, in a view that rings places, past its sides. At
/// 16:9, wider, and down to 4:3.
enum class RimFraming { Whole, Hidden };

/// The framing that the view reaches by the least move that also shows `sights`: north or south if that will do,
/// else aside too, and else from a little nearer or further off. `yaw` is the camera's turn in degrees. Throws, naming
/// the view and what it cannot show, when no such move does.
[[nodiscard]] RimFraming FrameRim(View view, float yaw, const Sights& sights);

/// Whether the view has that framing and shows `sights`.
[[nodiscard]] bool Frames(View view, float yaw, RimFraming framing, const Sights& sights);

/// The view moved as little as gives it that framing and shows `sights`, and of which `also` holds if it is given.
/// Throws when none does.
[[nodiscard]] View KeepRimLettering(View view, float yaw, RimFraming framing, const Sights& sights,
                                    const std::function<bool(View)>& also = {});

} // namespace Content::SandTable

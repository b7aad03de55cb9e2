#pragma once

#include "tools/content/kit/Mesh.h"

namespace Content {

/// The little sculptures that stand on a drum's face. Each stands on y = 0, looks along +z and is about one unit long;
/// its vertex colours are dark in the crevices.
[[nodiscard]] Mesh Frog();
[[nodiscard]] Mesh StackedFrogs();
[[nodiscard]] Mesh Rider();
[[nodiscard]] Mesh WaterBird();
[[nodiscard]] Mesh Turtle();

/// The handles on a drum's side, at their true size. The wall is near z = 0 and they stand out towards -z; their ends
/// run on into the drum, far enough to meet a wall of any slope.
[[nodiscard]] Mesh RopeEar();
[[nodiscard]] Mesh BraidedEar();
[[nodiscard]] Mesh PiercedEar();

} // namespace Content

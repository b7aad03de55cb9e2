#pragma once

namespace Bench {

/// The real seconds that a bare OpenGL ES loop takes here for a frame of 1280 x 720: 100,000 triangles over half the
/// screen, with three GGX lights, three textures and a cube map. The best of several.
///
/// It starts and ends an engine run of its own, for the context, so call it while there is no other.
[[nodiscard]] double ReferenceFrameSeconds();

} // namespace Bench

#pragma once

#include "engine/render/Texture.h"

/// The pictures that the engine makes for itself. Each is the same on every run.
namespace Engine::Patterns {

enum class Kind {
    Dot,    ///< White, fading from the centre to nothing at the edge.
    Puff,   ///< A ragged, softly shaded puff of smoke.
    Noise,  ///< Cloudy light grey that tiles.
    Clouds, ///< For the sky; tiles. Red is how dense the cloud is and green how shaded.
};

/// One texture of each kind serves everyone. Main thread only.
[[nodiscard]] std::shared_ptr<Texture> Shared(Kind kind);

constexpr int kVolumeSide = 32;

/// A cube of smooth noise that tiles, its slices one above another; the four channels are unrelated.
[[nodiscard]] Bitmap NoiseVolume();

} // namespace Engine::Patterns

#pragma once

namespace Engine {

/// How a value travels from one key to the next.
enum class Easing {
    Linear,
    Step, ///< Stays, then jumps on arrival.
    In,
    Out,
    InOut,
    Back,   ///< Overshoots a little before it settles.
    Smooth, ///< Keeps its speed through the keys on either side; between just two values it is InOut.
};

/// What happens past the end.
enum class Wrap { Once, Loop, PingPong };

/// The share of the way that is covered at `share` of the time. Both run from 0 to 1.
[[nodiscard]] float Ease(Easing easing, float share);

/// Where a running time falls, from 0 to `length`.
[[nodiscard]] double WrapTime(Wrap wrap, double time, double length);

} // namespace Engine

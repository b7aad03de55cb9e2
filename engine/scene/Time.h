#pragma once

#include <cstdint>

/// The frame's clock, in seconds. It moves only when the Runtime is stepped, so a test may run faster than life.
namespace Engine::Time {

/// The interval between OnFixedStep hooks, in game time.
inline constexpr float kFixedDelta = 0.02F;

/// This frame's length in game time, which the scale slows or stops.
[[nodiscard]] float Delta();
[[nodiscard]] float RealDelta();

/// Since the Runtime was made.
[[nodiscard]] double Now();
[[nodiscard]] double RealNow();

/// 1 in the first frame.
[[nodiscard]] std::int64_t FrameCount();

/// 0 pauses game time. It applies from the next frame.
[[nodiscard]] float Scale();
void SetScale(float scale);

} // namespace Engine::Time

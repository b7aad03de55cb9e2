#pragma once

#include "base/Signal.h"
#include "engine/scene/Math.h"

/// The surface that the app is shown on, in pixels from the bottom left. A window keeps it true; without one it is
/// whatever was last set, at first 1280 x 720.
namespace Engine::Screen {

enum class Orientation { Landscape, Portrait };

inline constexpr int kNeverSleep = -1;
inline constexpr int kSystemSleep = -2;

[[nodiscard]] int Width();
[[nodiscard]] int Height();
[[nodiscard]] Vec2 Size();
void SetSize(int width, int height);

/// Turning the screen swaps its sides at once; a window hears of it, follows, and reports the size that it got.
[[nodiscard]] Orientation GetOrientation();
void SetOrientation(Orientation orientation);
[[nodiscard]] Base::Signal<Orientation>& Turned();

/// The part that no notch or rounded corner covers; the whole screen unless insets are set.
[[nodiscard]] Rect SafeArea();
void SetSafeInsets(Vec2 leftBottom, Vec2 rightTop);

/// 0 when unknown.
[[nodiscard]] float Dpi();
void SetDpi(float dpi);

/// Seconds, kNeverSleep or kSystemSleep.
[[nodiscard]] int SleepTimeout();
void SetSleepTimeout(int timeout);

} // namespace Engine::Screen

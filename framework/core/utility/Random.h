#pragma once

#include <cstdint>
#include <span>

/// One shared generator, seeded from the clock. Not for secrets. Main thread only.
namespace ZellFramework::Utility::Random {

void SetSeed(int seed);

/// The upper bound is excluded, unless the range is empty: then it is the result.
[[nodiscard]] int GetRandom();
[[nodiscard]] int GetRandom(int maxValue);
[[nodiscard]] int GetRandom(int minValue, int maxValue);
/// From 0 up to, but excluding, 1.
[[nodiscard]] double GetRandomDouble();
void GetRandomBytes(std::span<std::uint8_t> buffer);

} // namespace ZellFramework::Utility::Random

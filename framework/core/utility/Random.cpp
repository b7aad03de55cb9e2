#include "framework/core/utility/Random.h"

#include "framework/core/Require.h"

#include <chrono>
#include <random>

namespace ZellFramework::Utility::Random {
namespace {

std::mt19937& Generator() {
    static std::mt19937 generator(
        static_cast<std::uint32_t>(std::chrono::system_clock::now().time_since_epoch().count()));
    return generator;
}

} // namespace

void SetSeed(int seed) {
    Generator().seed(static_cast<std::uint32_t>(seed));
}

int GetRandom() {
    return GetRandom(0, INT32_MAX);
}

int GetRandom(int maxValue) {
    return GetRandom(0, maxValue);
}

int GetRandom(int minValue, int maxValue) {
    Require(minValue <= maxValue, "no random number lies from {0} up to {1}", minValue, maxValue);
    return minValue == maxValue ? minValue : std::uniform_int_distribution(minValue, maxValue - 1)(Generator());
}

double GetRandomDouble() {
    return std::uniform_real_distribution(0.0, 1.0)(Generator());
}

void GetRandomBytes(std::span<std::uint8_t> buffer) {
    for (std::uint8_t& byte : buffer) {
        byte = static_cast<std::uint8_t>(Generator()());
    }
}

} // namespace ZellFramework::Utility::Random

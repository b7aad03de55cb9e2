#include "tools/content/sound/Loudness.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace Content {
namespace {

/// Leaves room for the overshoot that lossy coding adds.
constexpr float kCeiling = 0.8F;
/// Peaks are turned down by no more than this factor; beyond it, the whole sound is.
constexpr double kMostLimiting = 2;

/// The weighted power of every 400 ms, at steps of 100 ms.
std::vector<double> BlockPowers(const Sound& sound) {
    constexpr std::size_t kStepsPerBlock = 4;
    const std::size_t step = sound.sampleRate / 10;
    std::vector<double> steps(std::max(sound.channels[0].size() / step + 1, kStepsPerBlock));
    for (const Samples& channel : sound.channels) {
        Biquad head = Biquad::HighShelf(1500.0 / sound.sampleRate, 4);
        Biquad rumble = Biquad::HighPass(38.0 / sound.sampleRate, 0.5);
        for (std::size_t i = 0; i < channel.size(); ++i) {
            const double weighted = rumble(head(channel[i]));
            steps[i / step] += weighted * weighted;
        }
    }
    std::vector<double> blocks;
    for (auto first = steps.begin(); steps.end() - first >= std::ptrdiff_t{kStepsPerBlock}; ++first) {
        blocks.push_back(std::accumulate(first, first + kStepsPerBlock, 0.0) / double(kStepsPerBlock * step));
    }
    return blocks;
}

double MeanAbove(const std::vector<double>& powers, double gate) {
    double sum = 0;
    int count = 0;
    for (const double power : powers) {
        sum += power > gate ? power : 0;
        count += power > gate ? 1 : 0;
    }
    return sum / std::max(count, 1);
}

} // namespace

double Loudness(const Sound& sound) {
    const std::vector<double> powers = BlockPowers(sound);
    return 10 * std::log10(MeanAbove(powers, MeanAbove(powers, 1e-7) / 10)) - 0.691;
}

void Normalise(Sound& sound) {
    const double loudness = Loudness(sound);
    if (std::isinf(loudness)) {
        return;
    }
    Samples peaks(sound.channels[0].size());
    for (const Samples& channel : sound.channels) {
        std::ranges::transform(peaks, channel, peaks.begin(),
                               [](float a, float b) { return std::max(a, std::abs(b)); });
    }
    const auto gain = static_cast<float>(
        std::min(FromDecibels(kClipLoudness - loudness), kMostLimiting * kCeiling / std::ranges::max(peaks)));

    // The gain that each sample can bear, eased so that it falls in 5 ms before a peak and recovers in 100 ms after.
    Samples gains(peaks.size());
    std::ranges::transform(peaks, gains.begin(),
                           [&](float peak) { return peak * gain > kCeiling ? kCeiling / peak : gain; });
    const float fall = gain / (0.005F * float(sound.sampleRate));
    for (std::size_t i = gains.size() - 1; i > 0; --i) {
        gains[i - 1] = std::min(gains[i - 1], gains[i] + fall);
    }
    for (std::size_t i = 1; i < gains.size(); ++i) {
        gains[i] = std::min(gains[i], gains[i - 1] + fall / 20);
    }
    for (Samples& channel : sound.channels) {
        std::ranges::transform(channel, gains, channel.begin(), std::multiplies());
    }
}

} // namespace Content

#include "tools/content/sound/speech/PitchMarks.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace Content {
namespace {

constexpr int kShortestPeriod = kSpeechRate / 260;
constexpr int kLongestPeriod = kSpeechRate / 68;
constexpr int kPeriods = kLongestPeriod - kShortestPeriod + 1;
constexpr int kHalfWindow = 240;
/// Silence put round the sound, so that no window reaches outside it.
constexpr int kMargin = 4 * kLongestPeriod;

/// The low harmonics, where the period shows most clearly, between margins.
Samples LowBand(const Samples& speech) {
    Samples padded(kMargin);
    MixInto(padded, speech, kMargin);
    padded.resize(padded.size() + kMargin);
    // Once in each direction, which shifts nothing in time.
    for (int pass = 0; pass < 2; ++pass) {
        padded = Biquad::HighPass(110.0 / kSpeechRate)(Biquad::LowPass(1000.0 / kSpeechRate)(std::move(padded)));
        std::ranges::reverse(padded);
    }
    return padded;
}

/// The low band is smooth enough for every fourth sample to do.
float Product(const float* a, const float* b, int half) {
    float sum = 0;
    for (int i = -half; i < half; i += 4) {
        sum += a[i] * b[i];
    }
    return sum;
}

/// How alike the wave is round two places: 1 for the same shape.
float Likeness(const float* a, const float* b, int half) {
    return Product(a, b, half) / std::sqrt(Product(a, a, half) * Product(b, b, half) + 1e-12F);
}

using Scores = std::array<float, kPeriods>;

/// The run of periods with the best total likeness, where jumps cost and a multiple loses to the period itself.
std::vector<int> SmoothestPath(const std::vector<Scores>& frames) {
    constexpr int kLargestJump = 16;
    constexpr float kJumpCost = 2;
    constexpr float kLengthCost = 0.25F;
    Scores logs{};
    for (int i = 0; i < kPeriods; ++i) {
        logs[i] = std::log(float(kShortestPeriod + i));
    }
    Scores totals{};
    std::vector<std::array<int, kPeriods>> from(frames.size());
    for (std::size_t frame = 0; frame < frames.size(); ++frame) {
        Scores next{};
        for (int to = 0; to < kPeriods; ++to) {
            float best = -1e9F;
            for (int i = std::max(to - kLargestJump, 0); i < std::min(to + kLargestJump + 1, kPeriods); ++i) {
                if (const float total = totals[i] - kJumpCost * std::abs(logs[i] - logs[to]); total > best) {
                    best = total;
                    from[frame][to] = i;
                }
            }
            next[to] = best + frames[frame][to] * (1 - kLengthCost * (logs[to] - logs[0]));
        }
        totals = next;
    }
    std::vector<int> path(frames.size());
    auto index = static_cast<int>(std::ranges::max_element(totals) - totals.begin());
    for (std::size_t frame = frames.size(); frame-- > 0;) {
        path[frame] = kShortestPeriod + index;
        index = from[frame][index];
    }
    return path;
}

/// The frames of the longest voiced stretch, from first to last; short dropouts, as in a creaky voice, are bridged.
std::pair<int, int> VoicedStretch(const std::vector<int>& periods) {
    constexpr int kLongestDropout = 6;
    std::pair<int, int> best{0, -1};
    std::pair<int, int> current{0, -kLongestDropout - 2};
    for (int frame = 0; frame < std::ssize(periods); ++frame) {
        if (periods[frame] != 0) {
            current = {frame - current.second > kLongestDropout + 1 ? frame : current.first, frame};
            best = current.second - current.first > best.second - best.first ? current : best;
        }
    }
    return best;
}

} // namespace

std::vector<int> TrackPeriods(const Samples& speech) {
    // Breath can look faintly periodic, so it takes more for the voice to start than to go on.
    constexpr float kStartLikeness = 0.78F;
    constexpr float kVoicedLikeness = 0.5F;
    constexpr float kVoicedPower = 0.002F;
    const Samples low = LowBand(speech);
    std::vector<Scores> frames(speech.size() / kPitchHop + 1);
    Samples powers(frames.size());
    for (std::size_t frame = 0; frame < frames.size(); ++frame) {
        const float* centre = low.data() + kMargin + frame * kPitchHop;
        powers[frame] = Product(centre, centre, kHalfWindow);
        for (int period = kShortestPeriod; period <= kLongestPeriod; ++period) {
            const float* first = centre - period / 2;
            frames[frame][period - kShortestPeriod] =
                Likeness(first, first + period, std::max(period * 5 / 8, kShortestPeriod));
        }
    }
    const float faintest = kVoicedPower * std::ranges::max(powers);
    for (std::size_t frame = 0; frame < frames.size(); ++frame) {
        if (powers[frame] <= faintest) {
            frames[frame].fill(0);
        }
    }
    std::vector<int> periods = SmoothestPath(frames);
    for (std::size_t frame = 0; frame < frames.size(); ++frame) {
        const float needed = frame > 0 && periods[frame - 1] != 0 ? kVoicedLikeness : kStartLikeness;
        periods[frame] = frames[frame][periods[frame] - kShortestPeriod] > needed ? periods[frame] : 0;
    }
    return periods;
}

std::vector<int> MarkPeriods(const Samples& syllable) {
    std::vector<int> periods = TrackPeriods(syllable);
    const auto [firstFrame, lastFrame] = VoicedStretch(periods);
    if (lastFrame <= firstFrame) {
        return {};
    }
    for (int frame = firstFrame + 1; frame <= lastFrame; ++frame) {
        periods[frame] = periods[frame] != 0 ? periods[frame] : periods[frame - 1];
    }
    const Samples padded = LowBand(syllable);
    const float* low = padded.data() + kMargin;
    const int first = firstFrame * kPitchHop;
    const int last = std::min(lastFrame * kPitchHop, static_cast<int>(syllable.size()) - 1);

    // From the strongest pulse outwards, each mark goes where the wave looks most like it does at the one before.
    const auto weaker = [](float a, float b) { return std::abs(a) < std::abs(b); };
    const auto anchor = static_cast<int>(std::max_element(low + first, low + last, weaker) - low);
    std::vector<int> marks{anchor};
    for (const int direction : {-1, 1}) {
        for (int mark = anchor;;) {
            const int period = periods[mark / kPitchHop];
            int next = 0;
            float best = -2;
            for (int step = period - period / 10; step <= period + period / 10; ++step) {
                if (const float alike = Likeness(low + mark, low + mark + direction * step, period / 2); alike > best) {
                    best = alike;
                    next = mark + direction * step;
                }
            }
            if (next < first || next > last) {
                break;
            }
            marks.push_back(mark = next);
        }
    }
    std::ranges::sort(marks);
    return marks;
}

} // namespace Content

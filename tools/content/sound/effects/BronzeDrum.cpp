#include "tools/content/sound/effects/BronzeDrum.h"

#include "tools/content/sound/effects/Synthesis.h"

#include <cmath>

namespace Content {
namespace {

/// A mode of a round plate clamped at its edge: how many diameters stay still, and its frequency over the lowest.
struct PlateMode {
    int diameters;
    double ratio;
};

constexpr PlateMode kPlateModes[] = {{0, 1},     {1, 2.08},  {2, 3.41},  {0, 3.89},  {3, 5.00},  {1, 5.95},
                                     {4, 6.82},  {2, 8.28},  {0, 8.72},  {5, 8.88},  {3, 10.87}, {6, 11.18},
                                     {1, 11.75}, {4, 13.71}, {2, 15.06}, {0, 15.48}, {3, 18.63}, {1, 19.48},
                                     {2, 23.76}, {0, 24.18}, {1, 29.15}, {0, 34.80}};
/// The lowest mode's wavenumber, for a radius of 1.
constexpr double kWavenumber = 3.196;
constexpr int kWallModes = 9;

} // namespace

Samples StrikeDrum(const DrumVoice& drum, Stroke stroke) {
    const bool centre = stroke == Stroke::Centre;
    const double radius = centre ? 0.1 : 0.72;
    // The beater passes on little above this frequency.
    const double hardness = (centre ? 900 : 3600) * (0.5 + drum.brightness);
    Chance chance(static_cast<unsigned>(drum.hertz));

    std::vector<Mode> modes;
    const auto addPair = [&](double ratio, double amplitude, double ring) {
        // No casting is quite round, so each mode is two that beat slowly against each other.
        const double hertz = drum.hertz * ratio * (ratio > 1 ? chance.Between(0.97, 1.03) : 1);
        amplitude /= 1 + std::pow(hertz / hardness, 2);
        ring /= std::pow(ratio, 0.55 - 0.25 * drum.brightness);
        modes.push_back({hertz, amplitude, ring});
        modes.push_back({hertz + chance.Between(0.8, 2.2) * std::sqrt(ratio), amplitude * 0.35, ring});
    };
    for (const auto& [diameters, ratio] : kPlateModes) {
        const double shape = std::cyl_bessel_j(diameters, kWavenumber * std::sqrt(ratio) * radius);
        addPair(ratio, shape * (centre || ratio > 3 ? 1 : 0.3), drum.ring * (centre ? 1 : 0.85));
    }
    for (int waves = 2; waves < 2 + kWallModes; ++waves) {
        const double ratio = 0.98 * waves * (waves * waves - 1) / std::sqrt(waves * waves + 1);
        addPair(ratio, (centre ? 0.2 : 0.9) / waves, drum.ring * 1.1);
    }
    // The air inside the open body booms briefly.
    modes.push_back({drum.hertz * 0.62, centre ? 0.7 : 0.05, 0.45});

    Samples samples = Strike(modes);
    MixInto(samples, Burst(hardness * 0.6, 0.8, 0.05, chance), 0, centre ? 0.5 : 0.6);
    return samples;
}

} // namespace Content

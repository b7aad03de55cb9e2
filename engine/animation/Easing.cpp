/*
 * Holds the pure arithmetic of timing: WrapTime folds a running time into a clip or tween, and
 * Ease bends the share of the way.
 */
#include "engine/animation/Easing.h"

#include <algorithm>
#include <cmath>

namespace Engine {

float Ease(Easing easing, float share) {
    const float left = 1 - share;
    switch (easing) {
    case Easing::Step:
        return share < 1 ? 0 : 1;
    case Easing::In:
        return share * share;
    case Easing::Out:
        return 1 - left * left;
    case Easing::InOut:
    case Easing::Smooth:
        return share * share * (3 - 2 * share);
    case Easing::Back:
        // Passes 1 on the way: share 0.8 leaves 0.2, and 1 - 0.04 * (0.54 - 1.7) is about 1.046.
        return 1 - left * left * (2.7F * left - 1.7F);
    case Easing::Linear:
        break;
    }
    return share;
}

double WrapTime(Wrap wrap, double time, double length) {
    if (length <= 0) {
        return 0;
    }
    if (wrap == Wrap::Once) {
        return std::clamp(time, 0.0, length);
    }
    const double period = wrap == Wrap::Loop ? length : 2 * length;
    // Rounding down keeps negative times in range too. For PingPong with length 2 the period is 4,
    // so time 7 falls at 3 and is mirrored to 1.
    const double within = time - period * std::floor(time / period);
    return within <= length ? within : period - within;
}

} // namespace Engine

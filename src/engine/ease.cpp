/*
 * Maps the share of time passed to the share of the way covered, one formula per ease. Those that
 * slow down towards the end work on the share that is left.
 */
#include <cmath>
#include <numbers>

#include "engine/tween.h"

namespace engine {
namespace {

/// Pulls back by a tenth of the way before it sets off.
float inBack(float t) {
    constexpr float overshoot = 1.70158F;
    // Negative until t is about 0.63, and lowest near 0.42, where it gives about -0.1.
    return t * t * ((overshoot + 1) * t - overshoot);
}

}  // namespace

float eased(Ease ease, float share) {
    if (share <= 0) return 0;
    if (share >= 1) return 1;
    const float t = share;
    const float rest = 1 - share;
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return 1 - rest * rest;
        case Ease::InOutQuad:
            // The halves meet at 0.5: a share of 0.25 gives 0.125, and 0.75 gives 0.875.
            return t < rest ? 2 * t * t : 1 - 2 * rest * rest;
        case Ease::InOutSine:
            return (1 - std::cos(t * std::numbers::pi_v<float>)) / 2;
        case Ease::OutCubic:
            return 1 - rest * rest * rest;
        case Ease::InQuart:
            return t * t * t * t;
        case Ease::OutQuart:
            return 1 - rest * rest * rest * rest;
        case Ease::InBack:
            return inBack(t);
        case Ease::OutBack:
            return 1 - inBack(rest);
    }
    return t;
}

}  // namespace engine

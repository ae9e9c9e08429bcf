#pragma once

#include <optional>

#include "engine/tween.h"

namespace engine {

/// A step on one object, a call, or a group of other plans.
struct TweenPlan {
    using Apply = std::function<void(float share)>;

    struct Part {
        double start;
        Tween tween;
    };

    double round = 0;  ///< Seconds that one playing takes.
    int times = 1;
    std::optional<Ease> ease;

    Object target;
    std::function<Apply()> begin;  ///< Reads the starting value of a step.
    bool yoyo = false;

    std::function<void()> action;
    std::vector<Part> parts;

    /// Infinite for an endless tween.
    double length() const;
};

}  // namespace engine

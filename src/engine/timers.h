#pragma once

#include <functional>

namespace engine {

/// Seconds of game time since the start.
double now();

/// Runs the action in the first frame by which that time has passed; calls due in one frame run in the order
/// of their times, then of their scheduling. Nothing cancels it and it outlives its scene, so it must
/// capture Objects and Handles only (or see Component::after). While one is pending the game is not at rest,
/// and the preferences are not saved.
void delayedCall(double seconds, std::function<void()> action);

bool hasDelayedCalls();

}  // namespace engine

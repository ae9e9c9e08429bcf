#include "engine/timers.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/internal/frame_work.h"
#include "platform/prefs.h"

namespace engine {
namespace {

struct DelayedCall {
    std::function<void()> action;
    platform::prefs::Hold hold;
};

double gameTime = 0;
std::uint64_t frames = 0;
/// Keyed by whole ticks, so that times which differ only by rounding keep the order of their scheduling.
std::multimap<std::int64_t, DelayedCall> calls;

std::int64_t ticksAt(double time) {
    return std::llround(time / timeTolerance);
}

}  // namespace

double now() {
    return gameTime;
}

std::uint64_t frameNumber() {
    return frames;
}

void advanceTime(double seconds) {
    gameTime += seconds;
    ++frames;
}

void delayedCall(double seconds, std::function<void()> action) {
    calls.emplace(ticksAt(gameTime) + ticksAt(std::max(seconds, 0.0)), DelayedCall{std::move(action)});
}

bool hasDelayedCalls() {
    return !calls.empty();
}

void runDelayedCalls() {
    // What these calls schedule waits for a later frame, so a call that renews itself cannot hang the loop.
    const auto end = calls.upper_bound(ticksAt(gameTime) + 1);
    std::vector<DelayedCall> due;
    for (auto call = calls.begin(); call != end; ++call) due.push_back(std::move(call->second));
    calls.erase(calls.begin(), end);
    for (const DelayedCall& call : due) runStep(call.action);
}

void dropDelayedCalls() {
    calls.clear();
}

}  // namespace engine

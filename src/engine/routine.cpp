/*
 * Keeps started coroutines in a list and resumes each when its wait is over. Every `co_await` goes
 * through an `await_transform`, which either stores a Wait in the run or pushes an inner routine
 * onto its stack; `resumeRoutines` later continues with the innermost one. The list owns the runs
 * and handles only watch them.
 */
#include "engine/routine.h"

#include <algorithm>
#include <exception>
#include <vector>

#include "engine/internal/frame_work.h"
#include "engine/timers.h"
#include "engine/tween.h"

namespace engine {

struct RoutineRun {
    Object owner;
    std::vector<Routine> stack;  ///< Each routine waits for the one after it.
    Wait wait;
    std::uint64_t waitingSince = 0;  ///< A frame number.
    std::exception_ptr failure;
    bool stopped = false;

    bool isRunning() const { return !stopped && owner && !stack.empty(); }

    void push(Routine&& routine) {
        // The promise holds a plain pointer, so a run must not move once it has a routine.
        routine.coroutine().promise().run = this;
        stack.push_back(std::move(routine));
    }

    bool isDue(Moment moment) const {
        // The frame check below keeps `nextFrame`, whose condition is true at once, from resuming
        // in the frame that began the wait.
        if (wait.atEndOfFrame) return moment == Moment::EndOfFrame;
        return moment == Moment::Update && waitingSince != frameNumber() && wait.isOver();
    }

    /// Entering and leaving an inner routine takes no frame.
    void resume() {
        wait = {};
        // Pushing or finishing an inner routine leaves `wait` empty, so the loop goes straight on;
        // a stored Wait ends it.
        while (isRunning() && !wait.isOver) {
            const auto innermost = stack.back().coroutine();
            innermost.resume();
            if (failure) {
                // A failure ends the whole stack: outer routines are not resumed and cannot catch
                // it.
                stopped = true;
                std::rethrow_exception(failure);
            }
            if (innermost.done()) stack.pop_back();
        }
        waitingSince = frameNumber();
    }
};

namespace {
std::vector<std::shared_ptr<RoutineRun>> runs;
}  // namespace

Wait until(std::function<bool()> condition) {
    return {std::move(condition)};
}

Wait seconds(double seconds) {
    return until([due = now() + seconds] { return now() >= due - timeTolerance; });
}

Wait nextFrame() {
    return until([] { return true; });
}

Wait endOfFrame() {
    // `isDue` does not call this condition, but it must be set, because an empty one would keep
    // `resume` looping.
    return {nextFrame().isOver, true};
}

void Routine::promise_type::unhandled_exception() const {
    run->failure = std::current_exception();
}

std::suspend_always Routine::promise_type::await_transform(const Wait& wait) const {
    run->wait = wait;
    return {};
}

std::suspend_always Routine::promise_type::await_transform(const TweenHandle& tween) const {
    return await_transform(until([tween] { return !tween.isPlaying(); }));
}

std::suspend_always Routine::promise_type::await_transform(Routine&& inner) const {
    run->push(std::move(inner));
    return {};
}

bool RoutineHandle::isRunning() const {
    const auto run = run_.lock();
    return run && run->isRunning();
}

void RoutineHandle::stop() const {
    if (const auto run = run_.lock()) run->stopped = true;
}

RoutineHandle run(Object owner, Routine routine) {
    const auto started = std::make_shared<RoutineRun>(RoutineRun{.owner = owner});
    started->push(std::move(routine));
    runs.push_back(started);
    runStep([&] { started->resume(); });
    return RoutineHandle(started);
}

void resumeRoutines(Moment moment) {
    // Iterates over a copy because a resumed routine may start others, which changes `runs`.
    for (const auto& run : std::vector(runs)) {
        runStep([&] {
            if (run->isRunning() && run->isDue(moment)) run->resume();
        });
    }
    std::erase_if(runs, [](const auto& run) { return !run->isRunning(); });
}

bool hasRoutines() {
    return std::ranges::any_of(runs, &RoutineRun::isRunning);
}

void dropRoutines() {
    runs.clear();
}

}  // namespace engine

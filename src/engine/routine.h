#pragma once

#include <coroutine>
#include <functional>
#include <memory>
#include <utility>

#include "engine/object.h"

namespace engine {

class TweenHandle;
struct RoutineRun;

/// What a routine is waiting for.
struct [[nodiscard]] Wait {
    std::function<bool()> isOver;
    bool atEndOfFrame = false;
};

Wait seconds(double seconds);
Wait nextFrame();
/// Tested once a frame, from the next frame on.
Wait until(std::function<bool()> condition);
/// Resumes in this frame, after destroyed objects have gone and scenes have loaded.
Wait endOfFrame();

/// A coroutine that belongs to an object and ends with it:
///
///     Routine Door::Creak() { co_await seconds(0.5); ... co_await Slam(); }
///     run(Creak());
///
/// It can wait for a Wait, a played tween or another routine. Parameters must be taken by value, and a
/// lambda with captures must not be a routine: neither would outlive the first wait.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Coroutine = std::coroutine_handle<promise_type>;

    struct promise_type {
        RoutineRun* run = nullptr;

        Routine get_return_object() { return Routine(Coroutine::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() const;

        std::suspend_always await_transform(const Wait& wait) const;
        std::suspend_always await_transform(const TweenHandle& tween) const;
        std::suspend_always await_transform(Routine&& inner) const;
    };

    Routine(Routine&& other) noexcept : coroutine_(std::exchange(other.coroutine_, {})) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine() {
        if (coroutine_) coroutine_.destroy();
    }

    Coroutine coroutine() const { return coroutine_; }

private:
    explicit Routine(Coroutine coroutine) : coroutine_(coroutine) {}
    Coroutine coroutine_;
};

class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineRun> run) : run_(std::move(run)) {}

    bool isRunning() const;
    /// The routine is not resumed again. It may stop itself.
    void stop() const;

private:
    std::weak_ptr<RoutineRun> run_;
};

/// Runs the routine up to its first wait. With an absent owner it does not run at all.
RoutineHandle run(Object owner, Routine routine);

}  // namespace engine

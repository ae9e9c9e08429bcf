#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/object.h"

namespace engine {

enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InOutSine,
    OutCubic,
    InQuart,
    OutQuart,
    InBack,
    OutBack
};

/// Maps the elapsed share of a tween, 0 to 1, to the share of the way it has come.
float eased(Ease ease, float share);

struct TweenPlan;
struct Playback;

/// A tween that was played. A routine can wait for it: `co_await fadeTo(panel, 1, 0.5).play()`.
class TweenHandle {
public:
    TweenHandle() = default;
    explicit TweenHandle(std::weak_ptr<Playback> playback) : playback_(std::move(playback)) {}

    bool isPlaying() const;
    /// Leaves everything where it is now.
    void stop() const;

private:
    std::weak_ptr<Playback> playback_;
};

/// The description of an animation; nothing happens until `play`.
///
///     sequence({pause(1), together({fadeTo(key, 1, 0.2), moveTo(key, lock, 0.8)}), call(open)}).play();
///
/// Each step starts from the value that its object has when the step first begins. A step on an object that
/// is gone does nothing, and a tween whose objects are all gone stops, unless it has calls left to make.
class [[nodiscard]] Tween {
public:
    static constexpr int forever = -1;

    explicit Tween(std::shared_ptr<const TweenPlan> plan) : plan_(std::move(plan)) {}

    /// The easing of every step inside. The default is OutQuad.
    Tween ease(Ease ease) const;
    /// Plays it that many times in all, each time from the first starting values.
    Tween repeat(int times) const;
    /// Plays a single step out and then back again.
    Tween yoyo() const;
    Tween delayed(double seconds) const;
    Tween then(std::function<void()> action) const;

    /// Steps that take no time at the very start are applied at once.
    TweenHandle play() const;

    const TweenPlan& plan() const { return *plan_; }

private:
    std::shared_ptr<const TweenPlan> plan_;
};

Tween moveTo(Object object, Vec2 position, double seconds);
Tween moveXTo(Object object, float x, double seconds);
Tween moveYTo(Object object, float y, double seconds);
Tween scaleTo(Object object, Vec2 scale, double seconds);
Tween scaleTo(Object object, float scale, double seconds);
/// Turns through the plain difference of the angles, so -360 is one whole turn clockwise.
Tween rotateTo(Object object, float degrees, double seconds);
/// Changes Object::opacity.
Tween fadeTo(Object object, float opacity, double seconds);
/// Any other change: `apply` gets the eased share, 0 to 1, for as long as `owner` lives.
Tween animate(Object owner, double seconds, std::function<void(float share)> apply);

Tween pause(double seconds);
Tween call(std::function<void()> action);
Tween sequence(const std::vector<Tween>& steps);
Tween together(const std::vector<Tween>& steps);

/// Stops every tween that has a step on this object.
void stopTweens(Object object);

}  // namespace engine

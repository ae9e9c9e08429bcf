// How tweens are described. tween_playback.cpp plays them.

#include "engine/tween.h"

#include <algorithm>
#include <limits>

#include "engine/internal/tween_plan.h"

namespace engine {
namespace {

// The plan is shared and constant from here on, so modifiers such as `ease` change a copy and
// leave the tween they were called on as it was.
Tween fromPlan(TweenPlan plan) {
    return Tween(std::make_shared<const TweenPlan>(std::move(plan)));
}

template <class Value, class Read, class Write>
Tween change(Object object, Value to, double seconds, Read read, Write write) {
    // The starting value is read when `begin` is called, not when the tween is described. The
    // second of two moves in a sequence therefore starts where the first has left the object.
    const auto begin = [=]() -> TweenPlan::Apply {
        return [=, from = std::invoke(read, object)](float share) {
            std::invoke(write, object, between(from, to, share));
        };
    };
    return fromPlan({.round = std::max(seconds, 0.0), .target = object, .begin = begin});
}

Tween moveAlong(float Vec2::*axis, Object object, float to, double seconds) {
    const auto read = [axis](Object moved) { return moved.position().*axis; };
    const auto write = [axis](Object moved, float value) {
        // Reads the position afresh at each write and replaces one axis, so an x move and a y move
        // can play on one object together.
        Vec2 position = moved.position();
        position.*axis = value;
        moved.setPosition(position);
    };
    return change(object, to, seconds, read, write);
}

}  // namespace

double TweenPlan::length() const {
    // The infinity carries through `sequence` and `together`, so a tween with an endless part is
    // itself endless.
    return times == Tween::forever ? std::numeric_limits<double>::infinity() : round * times;
}

Tween Tween::ease(Ease ease) const {
    TweenPlan plan = *plan_;
    // Reaches the steps inside that have no ease of their own; one set nearer to a step wins.
    plan.ease = ease;
    return fromPlan(std::move(plan));
}

Tween Tween::repeat(int times) const {
    if (times != forever && times <= 0) return pause(0);
    // Something that takes no time cannot be repeated for ever.
    if (plan_->length() == 0) return *this;
    // Wraps the tween as a single part instead of changing its count, so repeats multiply: a 0.5
    // second tween repeated twice and then three times plays six times, in rounds of 1 second.
    return fromPlan({.round = plan_->length(), .times = times, .parts = {{0, *this}}});
}

Tween Tween::yoyo() const {
    TweenPlan plan = *plan_;
    plan.yoyo = true;
    // Out and back each take the original time: a move of 0.5 seconds arrives at 0.5 and is back
    // at 1.
    plan.round *= 2;
    return fromPlan(std::move(plan));
}

Tween Tween::delayed(double seconds) const {
    return sequence({pause(seconds), *this});
}

Tween Tween::then(std::function<void()> action) const {
    return sequence({*this, call(std::move(action))});
}

Tween moveTo(Object object, Vec2 position, double seconds) {
    return change(object, position, seconds, &Object::position, &Object::setPosition);
}

Tween moveXTo(Object object, float x, double seconds) {
    return moveAlong(&Vec2::x, object, x, seconds);
}

Tween moveYTo(Object object, float y, double seconds) {
    return moveAlong(&Vec2::y, object, y, seconds);
}

Tween scaleTo(Object object, Vec2 scale, double seconds) {
    return change(object, scale, seconds, &Object::scale,
                  [](Object scaled, Vec2 to) { scaled.setScale(to); });
}

Tween scaleTo(Object object, float scale, double seconds) {
    return scaleTo(object, {scale, scale}, seconds);
}

Tween rotateTo(Object object, float degrees, double seconds) {
    return change(object, degrees, seconds, &Object::rotation, &Object::setRotation);
}

Tween fadeTo(Object object, float opacity, double seconds) {
    return change(object, opacity, seconds, &Object::opacity, &Object::setOpacity);
}

Tween animate(Object owner, double seconds, std::function<void(float share)> apply) {
    // No starting value is read here; `apply` gets nothing but the share.
    return fromPlan({.round = std::max(seconds, 0.0), .target = owner, .begin = [apply = std::move(apply)] {
                         return apply;
                     }});
}

Tween pause(double seconds) {
    return fromPlan({.round = std::max(seconds, 0.0)});
}

Tween call(std::function<void()> action) {
    return fromPlan({.action = std::move(action)});
}

Tween sequence(const std::vector<Tween>& steps) {
    TweenPlan plan;
    for (const Tween& step : steps) {
        // Each step starts where the lengths before it end: 1, 0.5 and 0.2 seconds start at 0, 1
        // and 1.5, for a round of 1.7. A step after an endless one starts at infinity and is never
        // reached.
        plan.parts.push_back({plan.round, step});
        plan.round += step.plan().length();
    }
    return fromPlan(std::move(plan));
}

Tween together(const std::vector<Tween>& steps) {
    TweenPlan plan;
    for (const Tween& step : steps) {
        plan.parts.push_back({0, step});
        // The round lasts as long as the longest step; shorter ones stay finished until it ends.
        plan.round = std::max(plan.round, step.plan().length());
    }
    return fromPlan(std::move(plan));
}

}  // namespace engine

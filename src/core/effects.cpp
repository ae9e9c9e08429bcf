/*
 * Plays short visual effects on objects: flames, scale pulses, blinks and fades. The scale effects
 * share one path, which keeps the size to return to in a Spring component on the object, so that a
 * new pulse can cut short a running one. The fades keep no such state.
 */
#include "core/effects.h"

#include "core/objects.h"
#include "engine/widgets/particles.h"

namespace KQD {
namespace {

using engine::Ease;
using engine::Vec2;

constexpr double kQuickLeg = 0.05;
constexpr double kSlowLeg = 0.1;

/// Remembers the scale to return to while an object is on its way out or back.
struct Spring : engine::Component {
    Vec2 restingScale;
    engine::TweenHandle motion;
};

// The stored scale counts only while the motion plays. Afterwards the object's own scale does, so
// a size set between two effects is kept.
Vec2 restingScale(Object object) {
    const auto* spring = object.get<Spring>();
    return spring != nullptr && spring->motion.isPlaying() ? spring->restingScale : object.scale();
}

engine::TweenHandle scaleOutAndBack(Object object, Vec2 peak, double leg, Ease ease) {
    // Must be read before the running motion is stopped, or the half-way scale would be taken for
    // the resting one.
    const Vec2 rest = restingScale(object);
    auto* spring = object.getOrAdd<Spring>();
    if (spring == nullptr) return {};
    spring->motion.stop();
    spring->restingScale = rest;
    spring->motion =
        engine::sequence({scaleTo(object, peak, leg), scaleTo(object, rest, leg)}).ease(ease).play();
    return spring->motion;
}

}  // namespace

void AddFireAt(float x, float y, float lifetime, float startSz, const std::string& place) {
    const Object fire = GetFromTemplate_Parents("FireFlames", place);
    fire.setPosition({x, y});
    if (auto* particles = fire.get<engine::Particles>()) {
        // Spreads the lifetimes a fifth to either side: 2 gives 1.6 to 2.4.
        particles->setLifetime(0.8F * lifetime, 1.2F * lifetime);
        particles->setStartSize(startSz);
    }
}

// A second Bounce by 1.2 during the first still peaks at 1.2 times the resting scale, not at 1.44.
engine::TweenHandle Bounce(Object object, float factor, Ease ease) {
    return scaleOutAndBack(object, restingScale(object) * factor, kQuickLeg, ease);
}

// The peak is absolute, not a factor: an object resting at 0.5 grows to 1.1 and returns to 0.5.
void ScalePulseEffect(Object object) {
    scaleOutAndBack(object, {1.1F, 1.1F}, kSlowLeg, Ease::OutQuad);
}

void ShrinkObject(Object object) {
    scaleOutAndBack(object, {0.9F, 0.9F}, kQuickLeg, Ease::OutQuad);
}

void Blink(Object object) {
    object.setOpacity(0);
    // The first leg runs from 0 to 0 and so serves as a pause of 0.1 seconds.
    engine::sequence({engine::fadeTo(object, 0, kSlowLeg), engine::fadeTo(object, 1, kSlowLeg)}).play();
}

void DelayFadeIn(const std::string& objName, double fadeInTime, double delayTime) {
    const Object group = GetVeil(objName).object();
    group.setOpacity(0);
    engine::fadeTo(group, 1, fadeInTime).delayed(delayTime).play();
}

void setOpacity(Object object, float flOpacity) {
    object.setOpacity(flOpacity);
}

void fadeTo(Object object, double fadeTime, float flOpacity) {
    engine::fadeTo(object, flOpacity, fadeTime).play();
}

void SetFade0(Object object) {
    object.setOpacity(0);
}

}  // namespace KQD

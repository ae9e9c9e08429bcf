#include "core/effects.h"

#include "core/flags.h"
#include "core/global_data.h"
#include "core/layout.h"
#include "core/objects.h"
#include "engine/timers.h"
#include "engine/widgets/particles.h"

namespace KQD {
namespace {

using engine::Ease;
using engine::Vec2;

struct Bar {
    const char* name;
    float side;      ///< 1 above the centre, -1 below.
    float restingY;  ///< Leaves just the close-up uncovered.
};
constexpr Bar kBars[] = {{"BlackRectHeader", 1, 1150}, {"BlackRectFooter", -1, -1215}};

constexpr double kQuickLeg = 0.05;
constexpr double kSlowLeg = 0.1;

/// Remembers the scale to return to while an object is on its way out or back.
struct Spring : engine::Component {
    Vec2 restingScale;
    engine::TweenHandle motion;
};

Vec2 restingScale(Object object) {
    const auto* spring = object.get<Spring>();
    return spring != nullptr && spring->motion.isPlaying() ? spring->restingScale : object.scale();
}

engine::TweenHandle scaleOutAndBack(Object object, Vec2 peak, double leg, Ease ease) {
    const Vec2 rest = restingScale(object);
    auto* spring = object.getOrAdd<Spring>();
    if (spring == nullptr) return {};
    spring->motion.stop();
    spring->restingScale = rest;
    spring->motion =
        engine::sequence({scaleTo(object, peak, leg), scaleTo(object, rest, leg)}).ease(ease).play();
    return spring->motion;
}

void slide(Object bar, float y, double seconds) {
    engine::moveYTo(bar, y, seconds).ease(Ease::Linear).play();
}

}  // namespace

void showBlackMove() {
    const Object canvas = Obj("Canvas");
    if (!canvas) return;
    for (const Bar& bar : kBars) {
        const Object rect = GetFromTemplate_Parents("BlackRect", "BlackBase");
        rect.setName(bar.name);
        rect.setPosition({0, bar.side * canvas.size().y});
        slide(rect, bar.restingY, KQGD::BLACK_TM);
    }
}

void delayRemoveBlack(double delay, double slideTime) {
    for (const Bar& bar : kBars) {
        engine::delayedCall(delay,
                            [=, rect = Obj(bar.name)] { slide(rect, bar.side * kMainHeight, slideTime); });
    }
    engine::delayedCall(delay + slideTime, [base = Obj("BlackBase")] { base.destroyChildren(); });
    delayEnableTouch(delay + slideTime);
}

void AddFireAt(float x, float y, float lifetime, float startSz, const std::string& place) {
    const Object fire = GetFromTemplate_Parents("FireFlames", place);
    fire.setPosition({x, y});
    if (auto* particles = fire.get<engine::Particles>()) {
        particles->setLifetime(0.8F * lifetime, 1.2F * lifetime);
        particles->setStartSize(startSz);
    }
}

engine::TweenHandle Bounce(Object object, float factor, Ease ease) {
    return scaleOutAndBack(object, restingScale(object) * factor, kQuickLeg, ease);
}

void ScalePulseEffect(Object object) {
    scaleOutAndBack(object, {1.1F, 1.1F}, kSlowLeg, Ease::OutQuad);
}

void ShrinkObject(Object object) {
    scaleOutAndBack(object, {0.9F, 0.9F}, kQuickLeg, Ease::OutQuad);
}

void Blink(Object object) {
    object.setOpacity(0);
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

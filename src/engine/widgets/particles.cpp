/*
 * Bears particles at a steady rate or in a burst, moves them, and draws them with a tint, size and
 * opacity that follow their age. Each update adds to the debt in owed_, calls emit for each whole
 * particle in it, then moves all and removes those whose life is over; draw changes none of this.
 * Positions are kept apart from the emitter's own: emit adds source() and draw takes the current
 * source() away again, so moving the object does not drag along what already flies.
 */
#include "engine/widgets/particles.h"

#include <algorithm>
#include <cmath>

#include "engine/fields.h"
#include "engine/loop.h"
#include "engine/painter.h"
#include "platform/random.h"

namespace engine {
namespace {

// Shares of a particle's life.
constexpr float fadeInShare = 0.12F;
constexpr float fadeOutShare = 0.45F;
constexpr float fullTurn = 360;

float randomIn(Vec2 range) {
    return platform::random::real(range.x, range.y);
}

}  // namespace

void Particles::configure(Fields& fields) {
    picture_ = fields.asset("picture", findPicture);
    colors_ = fields.colors("colors");
    // emit picks a colour by index, so the list needs at least one.
    if (colors_.empty()) colors_ = {white};
    endTint_ = fields.color("endTint", white);
    lifetime_ = fields.pair("lifetime", {1, 1});
    size_ = fields.pair("size", {1, 1});
    speed_ = fields.pair("speed", {});
    direction_ = fields.pair("direction", {0, fullTurn});
    spin_ = fields.pair("spin", {});
    area_ = fields.pair("area", {});
    gravity_ = fields.pair("gravity", {});
    rate_ = fields.number("rate", 0);
    // A burst is simply a debt at the start, which the first update pays off in one go.
    owed_ = fields.number("burst", 0);
    duration_ = fields.number("duration", 0);
    endScale_ = fields.number("endScale", 1);
    drag_ = fields.number("drag", 0);
    glows_ = fields.flag("glow", false);
    tumbles_ = fields.flag("tumble", false);
}

Vec2 Particles::source() const {
    const Vec2 scale = object().scale();
    // Undoes the object's scale, which drawing applies again: position 100 at scale 2 gives 50. A
    // scale of 0 cannot be divided out, so the origin stands in.
    return scale.x == 0 || scale.y == 0 ? Vec2() : object().position() * Vec2{1 / scale.x, 1 / scale.y};
}

// The velocity starts along x and is then turned by the direction. Without spin the angle stays 0,
// so such particles remain upright.
void Particles::emit() {
    const Vec2 spread{-0.5F, 0.5F};
    particles_.push_back({
        .position = source() + area_ * Vec2{randomIn(spread), randomIn(spread)},
        .velocity = Transform::rotation(randomIn(direction_)).apply({randomIn(speed_), 0}),
        .age = 0,
        .lifetime = randomIn(lifetime_),
        .size = randomIn(size_) * sizeFactor_,
        .angle = spin_ == Vec2() ? 0 : randomIn({0, fullTurn}),
        .spin = randomIn(spin_),
        .color = colors_[platform::random::integer(0, static_cast<int>(colors_.size()))],
    });
}

void Particles::update(double seconds) {
    const auto elapsed = static_cast<float>(seconds);
    // A duration of 0 sets no end to the emission. Fractions carry over between updates: a rate of
    // 10 with steps of 0.05 seconds adds 0.5 each time, so a particle is born at every second one.
    if (duration_ == 0 || age_ < duration_) owed_ += rate_ * elapsed;
    age_ += elapsed;
    for (; owed_ >= 1; --owed_) emit();
    if (particles_.empty()) return;

    for (Particle& particle : particles_) {
        particle.age += elapsed;
        // The exponential makes drag independent of the frame rate: two steps of 0.1 seconds slow
        // a particle as much as one of 0.2.
        particle.velocity = (particle.velocity + gravity_ * elapsed) * std::exp(-drag_ * elapsed);
        particle.position = particle.position + particle.velocity * elapsed;
        particle.angle += particle.spin * elapsed;
    }
    // Those that remain are younger than their lifetime, so draw divides by no lifetime of 0 and
    // its share stays below 1.
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.lifetime; });
    // Also reached when the last particle has just gone, so that it vanishes from the screen; an
    // idle emitter has returned above and asks for nothing.
    requestDraw();
}

void Particles::draw(Painter& painter) {
    const Painter brush = glows_ ? painter.glowing() : painter;
    for (const Particle& particle : particles_) {
        const float share = particle.age / particle.lifetime;
        // The lowest of the ramps wins: a share of 0.06 gives 0.06 / 0.12 = 0.5, the middle of
        // life gives 1, and 0.91 gives 0.09 / 0.45 = 0.2.
        const float opacity = std::min({1.0F, share / fadeInShare, (1 - share) / fadeOutShare});
        const Color color =
            multiplied(particle.color, {between(1.0F, endTint_.r, share), between(1.0F, endTint_.g, share),
                                        between(1.0F, endTint_.b, share), opacity});
        const float size = particle.size * between(1.0F, endScale_, share);
        // Paper that turns over in the air looks narrower and wider by turns.
        const float breadth = tumbles_ ? Transform::rotation(2 * particle.angle).xAxis.x : 1;
        const Painter own =
            brush.within(Transform::translation(particle.position - source()) *
                         Transform::rotation(particle.angle) * Transform::scaling({breadth, 1}));
        const Rect area = rectAround({}, {size, size});
        if (picture_) {
            own.picture(*picture_, containedIn(area, nativeSize(picture_)), color);
        } else {
            own.fill(area, color);
        }
    }
}

}  // namespace engine

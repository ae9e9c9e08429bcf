#pragma once

#include <vector>

#include "engine/assets.h"
#include "engine/component.h"

namespace engine {

/// Flames, confetti and sparkles: small pictures that are born at the object, fly, and fade.
class Particles : public Component {
public:
    /// Each new particle lives for a random time between the two.
    void setLifetime(float least, float greatest) { lifetime_ = {least, greatest}; }
    /// Multiplies the size that the template gives.
    void setStartSize(float factor) { sizeFactor_ = factor; }
    int count() const { return static_cast<int>(particles_.size()); }

    void configure(Fields& fields) override;
    void update(double seconds) override;
    void draw(Painter& painter) override;

private:
    struct Particle {
        Vec2 position;  ///< Fixed to the parent, so that a moving emitter leaves a trail.
        Vec2 velocity;
        float age, lifetime, size, angle, spin;
        Color color;
    };

    /// Where the emitter is among its particles.
    Vec2 source() const;
    void emit();

    Picture picture_;
    std::vector<Color> colors_;
    Color endTint_ = white;
    // Ranges hold their least value in x and their greatest in y.
    Vec2 lifetime_, size_, speed_, direction_, spin_;
    Vec2 area_, gravity_;
    float rate_ = 0, duration_ = 0, endScale_ = 1, drag_ = 0, sizeFactor_ = 1;
    bool glows_ = false, tumbles_ = false;

    std::vector<Particle> particles_;
    float owed_ = 0;  ///< Particles that are due but not yet born.
    float age_ = 0;
};

}  // namespace engine

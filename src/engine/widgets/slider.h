#pragma once

#include "engine/input.h"
#include "engine/signal.h"

namespace engine {

/// A value picked along a track. The bar and the knob are children of the track.
class Slider : public PointerTarget {
public:
    Signal<float> onChanged;

    float value() const { return value_; }
    /// Keeps the value within the range and on a step, and tells the listeners when this is a change.
    void setValue(float value);

    void configure(Fields& fields) override;
    void arrange() override;
    void pressed(Vec2 point) override;
    bool takesDrags() const override { return true; }
    void dragged(Vec2 point, Vec2 /*movement*/) override { pressed(point); }

private:
    Object track_;
    Object bar_;
    Object knob_;
    float least_ = 0;
    float greatest_ = 1;
    float step_ = 0;
    float value_ = 0;
};

}  // namespace engine

/*
 * Turns a press or drag along the track into a value, and shows it by the bar's width and the
 * knob's anchor. Touch, code and configuration all go through setValue, so a change from any of
 * them reaches the listeners.
 */
#include "engine/widgets/slider.h"

#include <algorithm>
#include <cmath>

#include "engine/fields.h"
#include "engine/internal/frame_work.h"
#include "engine/internal/tree.h"

namespace engine {

void Slider::setValue(float value) {
    // Dividing by the steps in a unit gives the float nearest to 0.3, where 6 * 0.05 would not.
    if (step_ > 0) value = std::round(value / step_) / (1 / step_);
    // Rounding can leave the range: with a step of 0.6, 1 becomes 1.2 and is brought back to 1.
    value = std::clamp(value, least_, greatest_);
    if (value == value_) return;
    changeVisible(value_, value);
    onChanged.emit(value);
}

void Slider::configure(Fields& fields) {
    track_ = fields.object("track");
    bar_ = fields.object("bar");
    knob_ = fields.object("knob");
    const Vec2 range = fields.pair("range", {0, 1});
    if (range.x >= range.y) fields.fail("range", "should rise");
    least_ = range.x;
    greatest_ = range.y;
    step_ = fields.number("step", 0);
    // Comes last because setValue needs the range and the step.
    setValue(fields.number("value", least_));
}

void Slider::arrange() {
    const float share = (value_ - least_) / (greatest_ - least_);
    bar_.fillWidth(0, track_.size().x * (1 - share));
    knob_.setAnchor({share, 0.5F});
}

void Slider::pressed(Vec2 point) {
    const Rect track = track_.rect();
    // A track without width would mean dividing by 0.
    if (!track.empty())
        setValue(between(least_, greatest_, (localPoint(track_, point).x - track.x) / track.width));
}

}  // namespace engine

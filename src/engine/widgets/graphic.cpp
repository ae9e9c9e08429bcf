/*
 * Keeps the colour that images and texts draw with, and tests whether a point lands on the object:
 * first against the rectangle, then, for round ones, against the ellipse inside it.
 */
#include "engine/widgets/graphic.h"

#include <algorithm>

#include "engine/fields.h"
#include "engine/internal/frame_work.h"

namespace engine {

void Graphic::setColor(Color color) {
    changeVisible(color_, withOpacity(color, std::clamp(color.a, 0.0F, 1.0F)));
}

void Graphic::setOpacity(float opacity) {
    setColor(withOpacity(color_, opacity));
}

bool Graphic::covers(Vec2 local) const {
    const Rect rect = object().rect();
    if (!rect.contains(local)) return false;
    if (!hitsRound_) return true;
    const Vec2 centre = rect.center();
    // Offsets are counted in half-sizes, which turns the ellipse into a unit circle: in a 200 by
    // 100 rectangle, a point 50 right and 25 up gives 0.25 + 0.25, inside, and a corner gives 2,
    // outside.
    const float dx = (local.x - centre.x) / (rect.width / 2);
    const float dy = (local.y - centre.y) / (rect.height / 2);
    return dx * dx + dy * dy <= 1;
}

void Graphic::configure(Fields& fields) {
    color_ = fields.color("color", color_);
    takesHits_ = fields.flag("hit", takesHits_);
    hitsRound_ = fields.choice("hitShape", {"box", "round"}, hitsRound_ ? 1 : 0) == 1;
}

}  // namespace engine

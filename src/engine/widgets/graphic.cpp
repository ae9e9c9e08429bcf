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

void Graphic::configure(Fields& fields) {
    color_ = fields.color("color", color_);
    takesHits_ = fields.flag("hit", takesHits_);
}

}  // namespace engine

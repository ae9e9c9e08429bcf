/*
 * Holds a subtree's opacity between 0 and 1, and configures it as opaque, interactable and
 * touch-blocking wherever its fields say nothing else.
 */
#include "engine/widgets/group.h"

#include <algorithm>

#include "engine/fields.h"
#include "engine/internal/frame_work.h"

namespace engine {

void Group::setOpacity(float opacity) {
    changeVisible(opacity_, std::clamp(opacity, 0.0F, 1.0F));
}

void Group::configure(Fields& fields) {
    setOpacity(fields.number("opacity", 1));
    interactable = fields.flag("interactable", true);
    blocksTouches = fields.flag("blocksTouches", true);
}

}  // namespace engine

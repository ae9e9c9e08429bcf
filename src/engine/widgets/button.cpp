/*
 * Sets a button up from its fields and tracks whether it is held.
 */
#include "engine/widgets/button.h"

#include "engine/fields.h"
#include "engine/internal/frame_work.h"

namespace engine {

void Button::configure(Fields& fields) {
    interactable = fields.flag("interactable", true);
    // Without this field, a click reaches only listeners added in code.
    if (fields.has("onClick")) onClick.add(fields.action("onClick", fields.text("argument")));
}

void Button::pressed(Vec2 /*point*/) {
    changeVisible(held_, true);
}

void Button::released() {
    changeVisible(held_, false);
}

}  // namespace engine

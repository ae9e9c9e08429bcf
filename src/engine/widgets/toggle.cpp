/*
 * Stores the new state before telling listeners, so one that calls isOn() gets the new value.
 */
#include "engine/widgets/toggle.h"

#include "engine/fields.h"

namespace engine {

void Toggle::setOn(bool on) {
    mark_.setActive(on);
    if (std::exchange(on_, on) != on) onChanged.emit(on);
}

void Toggle::configure(Fields& fields) {
    mark_ = fields.object("mark");
    setOn(fields.flag("on", false));
}

}  // namespace engine

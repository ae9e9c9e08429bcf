#pragma once

#include <string>

#include "scene/script.h"

/// An event is a short timed show. Its script runs to the end at once, and only schedules the steps.
namespace KQ_4Ga_Event {

/// Locks touch, drops the selection and plays the event of that name, which unlocks touch when it ends.
void playEvent(const std::string& eventName);

/// The short opening that most pads play in place of an event: a click, the closed view, the open view.
void playEventRoutine(const std::string& tag1, const std::string& tag2);
/// The same for an item use. The closed view is the tag without "Open".
void playEventRoutineOpen(const std::string& tag);

/// Takes an item that has done its work out of the inventory, if it is there.
void deleteUselessParts(const std::string& tag);

// The events, in families by how their names begin.
extern const Scripts playEvent_00, playEvent_01, playEvent_03, playEvent_20, playEvent_21, playEvent_40,
    playEvent_41;
extern const Scripts playEvent_10, playEvent_12, playEvent_14, playEvent_16;
extern const Scripts playEvent_Items, playEvent_Change;

}  // namespace KQ_4Ga_Event

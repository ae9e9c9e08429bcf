#pragma once

#include <functional>

#include "engine/routine.h"

namespace screens {

/// Checks the connection and then the version, telling the player of whatever is wrong. `onReady` runs if
/// the game may start. The checks end with `owner`.
engine::Routine CheckInternetConnection(engine::Object owner, std::function<void()> onReady);

}  // namespace screens

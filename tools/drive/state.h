#pragma once

#include <nlohmann/json_fwd.hpp>

namespace drive {

// Where the player is, what they hold, and what they can see and touch.
nlohmann::ordered_json describeState();

}  // namespace drive

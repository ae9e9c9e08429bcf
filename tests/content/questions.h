#pragma once

#include <functional>
#include <string>

// Hears every flag and every item that the game asks about, without the game knowing: the content check is
// linked so that the two functions all such questions go through, `KQD::itKey` and `vocabulary::isSelected`,
// come here first (see tests/CMakeLists.txt). The listener hears the key before the game reads it, so it
// may still set the answer.
namespace questions {

/// Until it is called again with null.
void listen(std::function<void(const std::string& key)> listener);

}  // namespace questions

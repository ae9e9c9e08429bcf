#pragma once

#include "app/options.h"

namespace app {

// The window and the sound card, for as long as the game runs in them.
class Desktop {
public:
    // Throws platform::Error when there is no display.
    explicit Desktop(const Options& options);
    ~Desktop();
    Desktop(const Desktop&) = delete;
    Desktop& operator=(const Desktop&) = delete;
};

}  // namespace app

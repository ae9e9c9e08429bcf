#pragma once

#include <optional>

#include "app/options.h"
#include "engine/loop.h"

namespace app {

// The running game, from start-up to an orderly end. The caller opens a window first if it wants one, and
// steps the engine. The game's state is static, so a process plays once.
class Application {
public:
    // Throws platform::Error when the configuration or the content is malformed.
    explicit Application(const Options& options);
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

private:
    std::optional<engine::Engine> engine_;
};

}  // namespace app

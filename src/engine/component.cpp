/*
 * Keeps a vanished component from ending more than one step: delayed calls are guarded, and
 * ComponentGone becomes a warning.
 */
#include "engine/component.h"

#include "engine/internal/frame_work.h"
#include "engine/timers.h"
#include "platform/console.h"

namespace engine {

void Component::after(double seconds, std::function<void()> action) const {
    delayedCall(seconds, guarded(std::move(action)));
}

void runStep(const std::function<void()>& step) {
    try {
        // Exceptions of other types pass on to the caller.
        step();
    } catch (const ComponentGone& gone) {
        platform::console::warning(gone.what());
    }
}

}  // namespace engine

#include <algorithm>
#include <cstdlib>

#include "app/application.h"
#include "app/desktop.h"
#include "platform/clock.h"
#include "platform/input.h"

namespace {

// After a longer stall the game carries on from where it was, rather than skip part of an event.
constexpr double longestStep = 0.25;

int play(const app::Options& options) {
    const app::Desktop desktop(options);
    const app::Application application(options);
    for (double last = platform::clock::now(); !engine::wantsToQuit();) {
        // A touch wakes the loop early, so that its answer is on screen without waiting for the next frame.
        platform::input::waitUntil(last + engine::frameSeconds);
        const double now = platform::clock::now();
        engine::step(std::min(now - last, longestStep));
        last = now;
    }
    return EXIT_SUCCESS;
}

}  // namespace

int main(int argc, char** argv) {
    return app::runProgram(argc, argv, "Latchkey, an escape game.", play);
}

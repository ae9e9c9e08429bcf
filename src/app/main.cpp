#include <algorithm>
#include <cstdlib>

#include "app/application.h"
#include "platform/audio.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/screen.h"
#include "platform/url.h"

namespace {

// After a longer stall the game carries on from where it was, rather than skip part of an event.
constexpr double longestStep = 0.25;

// The window and the sound card, for as long as the game runs.
struct Desktop {
    explicit Desktop(const app::Options& options) {
        platform::screen::openWindow("Latchkey", options.size);
        const auto iconFile = platform::files::read(platform::files::assetPath("interface/windowIcon.webp"));
        if (const auto icon = platform::decodeImage(iconFile.value_or(""))) platform::screen::setIcon(*icon);
        platform::audio::open();
        platform::url::useDesktop();
    }
    ~Desktop() {
        platform::audio::close();
        platform::screen::closeWindow();
    }
    Desktop(const Desktop&) = delete;
    Desktop& operator=(const Desktop&) = delete;
};

int play(const app::Options& options) {
    const Desktop desktop(options);
    const app::Application application(options);
    for (double last = platform::clock::now(); !engine::wantsToQuit();) {
        platform::clock::sleepUntil(last + engine::frameSeconds);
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

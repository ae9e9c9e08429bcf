/*
 * Opens the window, then the audio, and takes them down in reverse. The caller constructs it
 * before the application, so both outlast the engine.
 */
#include "app/desktop.h"

#include "platform/audio.h"
#include "platform/files.h"
#include "platform/image.h"
#include "platform/screen.h"
#include "platform/url.h"

namespace app {

Desktop::Desktop(const Options& options) {
    platform::screen::openWindow("Latchkey", options.size);
    const auto iconFile = platform::files::read(platform::files::assetPath("interface/windowIcon.webp"));
    // A missing icon file is decoded as empty text.
    if (const auto icon = platform::decodeImage(iconFile.value_or(""))) platform::screen::setIcon(*icon);
    platform::audio::open();
    platform::url::useDesktop();
}

Desktop::~Desktop() {
    platform::audio::close();
    platform::screen::closeWindow();
}

}  // namespace app

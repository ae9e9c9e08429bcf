/*
 * Keeps the display's whole state in file-level variables: the window, if one is open, the size
 * that stands in for it, the insets and the last frame presented. present() remembers its frame
 * even without a window, which lets repaint() draw it again later.
 */
#include "platform/screen.h"

#include <algorithm>

#include "platform/backend/software_painter.h"
#include "platform/backend/window.h"

namespace platform {
namespace {

std::unique_ptr<backend::Window> openedWindow;
Vec2 headlessSize{750, 1622};
float topInset = 0;
float bottomInset = 0;
std::optional<Frame> shown;
int drawn = 0;

}  // namespace

backend::Window* backend::window() {
    return openedWindow.get();
}

void backend::repaint() {
    if (openedWindow && shown) openedWindow->draw(*shown);
}

namespace screen {

void openWindow(const std::string& title, std::optional<Vec2> size) {
    openedWindow = std::make_unique<backend::Window>(title, size);
    // A new window has been given nothing yet, so even an equal frame must be drawn again.
    shown.reset();
}

void closeWindow() {
    openedWindow.reset();
    shown.reset();
}

bool hasWindow() {
    return openedWindow != nullptr;
}

void setIcon(const Image& icon) {
    if (openedWindow) openedWindow->setIcon(icon);
}

void setHeadlessSize(Vec2 size) {
    headlessSize = size;
}

void setUnsafeInsets(float top, float bottom) {
    topInset = top;
    bottomInset = bottom;
}

Vec2 size() {
    return openedWindow ? openedWindow->pixelSize() : headlessSize;
}

Rect safeArea() {
    const Vec2 whole = size();
    // Insets that overlap give a height of 0: 100 high with insets of 60 and 60 would otherwise
    // give -20.
    return {0, topInset, whole.x, std::max(0.0F, whole.y - topInset - bottomInset)};
}

void present(const Frame& frame) {
    if (shown == frame) return;
    shown = frame;
    ++drawn;
    if (openedWindow) openedWindow->draw(frame);
}

int framesDrawn() {
    return drawn;
}

Image capture(const Frame& frame) {
    return backend::paintInSoftware(frame, size());
}

}  // namespace screen
}  // namespace platform

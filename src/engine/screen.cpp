/*
 * Fits a canvas of fixed width and limited height to the screen through one scale,
 * `pixelsPerUnit`, on which the other conversions rest.
 */
#include "engine/screen.h"

#include <algorithm>

#include "platform/screen.h"

namespace engine {

float pixelsPerUnit() {
    const Vec2 screen = platform::screen::size();
    // A minimised window may report no size at all.
    constexpr float least = 1 / canvasWidth;
    // The smaller ratio wins, so the least canvas fits both ways: 1500 by 2001 pixels gives min(2,
    // 1.5) = 1.5. The lower bound keeps later divisions away from zero.
    return std::max(least, std::min(screen.x / canvasWidth, screen.y / leastCanvasHeight));
}

Vec2 canvasSize() {
    const float height = platform::screen::size().y / pixelsPerUnit();
    return {canvasWidth, std::clamp(height, leastCanvasHeight, greatestCanvasHeight)};
}

Rect canvasOnScreen() {
    return rectAround(platform::screen::size() / 2, canvasSize() * pixelsPerUnit());
}

Insets unsafeInsets() {
    const Rect canvas = canvasOnScreen();
    const Rect safe = platform::screen::safeArea();
    // Negative when the unsafe strip ends within a black bar, which then costs the canvas nothing.
    const auto units = [](float pixels) { return std::max(0.0F, pixels) / pixelsPerUnit(); };
    return {.top = units(safe.y - canvas.y),
            .bottom = units(canvas.y + canvas.height - safe.y - safe.height)};
}

Transform worldOnScreen() {
    return {{pixelsPerUnit(), 0}, {0, -pixelsPerUnit()}, platform::screen::size() / 2};
}

Vec2 worldToScreen(Vec2 world) {
    return worldOnScreen().apply(world);
}

Vec2 screenToWorld(Vec2 pixel) {
    return worldOnScreen().inverse().apply(pixel);
}

}  // namespace engine

#pragma once

#include <string>

#include "platform/frame.h"

// The display: a window, or only a size when the game runs without one (750 x 1622 until told otherwise).
namespace platform::screen {

// Without a size, the window is the tallest phone shape that fits the display. Throws Error without a
// display.
void openWindow(const std::string& title, std::optional<Vec2> size);
void closeWindow();
bool hasWindow();
void setIcon(const Image& icon);

void setHeadlessSize(Vec2 size);
void setUnsafeInsets(float top, float bottom);

// In real pixels, also on a high-density display.
Vec2 size();
// The part of the screen that no notch or home bar covers, from the top left.
Rect safeArea();

// Shows the frame in the window. A frame equal to the last one is not drawn again.
void present(const Frame& frame);
// How many frames present() has really drawn.
int framesDrawn();

// Draws the frame into memory at the size of the screen. Needs no window.
Image capture(const Frame& frame);

}  // namespace platform::screen

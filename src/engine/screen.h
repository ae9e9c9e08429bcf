#pragma once

#include "engine/geometry.h"

namespace engine {

inline constexpr float canvasWidth = 750;
inline constexpr float leastCanvasHeight = 1334;
inline constexpr float greatestCanvasHeight = 1700;

/// The canvas follows the screen's shape within its limits; beyond them the screen gets black bars.
Vec2 canvasSize();
/// Where the canvas lies on the screen, in pixels from the top left.
Rect canvasOnScreen();
float pixelsPerUnit();

/// How far a notch or a system bar reaches into the canvas, in canvas units.
Insets unsafeInsets();

/// Between canvas units from the centre, y up, and pixels from the top left, y down.
Transform worldOnScreen();
Vec2 worldToScreen(Vec2 world);
Vec2 screenToWorld(Vec2 pixel);

}  // namespace engine

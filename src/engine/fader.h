#pragma once

#include <string>

#include "engine/geometry.h"

namespace engine {

/// Covers the screen with a colour in 1/speed seconds, loads the scene, and uncovers it as fast. Touches
/// are ignored while the cover thickens. A fade asked for during another is ignored.
void fadeToScene(std::string name, Color color = black, float speed = 1);

bool isFading();

}  // namespace engine

#pragma once

#include <functional>
#include <optional>
#include <string>

#include "scene/area.h"

// Hot-spot rectangles as the content database holds them.

/// The rectangle that came with the picture under that name. A miss is logged.
std::optional<Area> findSpot(const std::string& picture, const std::string& name);
/// Reads the edges "x0", "y0", "x1" and "y1". An empty one is 0; one that is no number gives nothing.
std::optional<Area> readArea(const std::function<std::string(const std::string& edge)>& cell);

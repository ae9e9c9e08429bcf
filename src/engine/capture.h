#pragma once

#include <string>

#include "engine/assets.h"

namespace engine {

/// Draws the objects as they are now and keeps that part of the screen (pixels from the top left).
Picture captureScreen(Rect pixels);

/// Writes a captured picture as an RGB PNG, replacing the file in one step. False when it cannot.
bool savePng(const Picture& picture, const std::string& path);

/// Null when the file is missing or is no picture.
Picture loadPng(const std::string& path);

}  // namespace engine

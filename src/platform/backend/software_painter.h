#pragma once

#include "platform/frame.h"

namespace platform::backend {

// Draws on the processor: for captures, and for windows without an accelerated renderer.
Image paintInSoftware(const Frame& frame, Vec2 size);

}  // namespace platform::backend

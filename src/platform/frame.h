#pragma once

#include <optional>
#include <vector>

#include "platform/geometry.h"
#include "platform/image.h"

namespace platform {

// One rectangle to draw. Screen coordinates are pixels from the top left, y downwards.
struct Sprite {
    Texture texture;           // Null draws a plain rectangle in `tint`.
    Rect source;               // The part of the texture, in its pixels; empty means all of it.
    Transform placement;       // Maps the unit square to the screen; (0, 0) is the source's top left.
    Color tint;                // Multiplies the texture.
    std::optional<Rect> clip;  // Nothing is drawn outside this part of the screen.
    bool additive = false;     // Adds light, as flames and sparkles do.

    bool operator==(const Sprite&) const = default;
};

// Everything on the screen, back to front, over black.
using Frame = std::vector<Sprite>;

// The placement that fills an upright rectangle of the screen.
inline Transform placementOf(const Rect& rect) {
    return {{rect.width, 0}, {0, rect.height}, {rect.x, rect.y}};
}

}  // namespace platform

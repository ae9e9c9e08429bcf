#pragma once

#include <vector>

#include "engine/object.h"

namespace engine {

/// An active object inside a canvas, with all that it inherits from its ancestors.
struct Placed {
    Object object;
    Transform toScreen;
    Rect clip;  ///< In pixels.
    Color tint = white;
    bool takesTouches = true;
    bool interactable = true;
    bool isOverFader = false;

    /// The upright box of pixels that its rectangle covers, less what masks cut off.
    Rect bounds() const { return platform::intersection(toScreen.bounds(object.rect()), clip); }
};

/// Lets the layouts do their work, if anything has changed since they last did.
void arrangeObjects();

/// From back to front. Drawing and hit testing both start here, so they cannot disagree.
std::vector<Placed> placeObjects();

/// What a touch can land on now.
class HitMap {
public:
    HitMap();

    /// The object of the topmost graphic that takes hits there.
    Object graphicAt(Vec2 pixel) const;
    /// The object whose controls a touch there would work.
    Object targetAt(Vec2 pixel) const;

    const std::vector<Placed>& objects() const { return objects_; }
    const std::vector<Placed>& graphics() const { return graphics_; }

private:
    std::vector<Placed> objects_;
    std::vector<Placed> graphics_;  ///< From front to back.
};

}  // namespace engine

#pragma once

#include <optional>

#include "engine/component.h"

namespace engine {

/// Where on the canvas a finger went down in this frame, if one did.
std::optional<Vec2> touchBeganThisFrame();

/// A component that a finger can work. A touch goes to the topmost Image or Text that takes hits, and from
/// there up to the nearest object with such components. Points are world positions.
class PointerTarget : public Component {
public:
    virtual bool isInteractable() const { return true; }
    virtual void pressed(Vec2 /*point*/) {}
    virtual void released() {}
    /// The finger was lifted over the object on which it went down, and nothing was dragged.
    virtual void clicked() {}

    /// A finger that moves is handed to the nearest component, from the touched object up, that says yes.
    virtual bool takesDrags() const { return false; }
    virtual void dragged(Vec2 /*point*/, Vec2 /*movement*/) {}
};

}  // namespace engine

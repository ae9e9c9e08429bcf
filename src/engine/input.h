#pragma once

#include <optional>
#include <string>

#include "engine/component.h"

namespace engine {

// What the window or the driver reports, in pixels from the top left. Events are queued, and delivered
// in the next frame.
void pointerDown(Vec2 pixel);
void pointerMove(Vec2 pixel);
void pointerUp(Vec2 pixel);
/// Positive notches scroll towards the top.
void wheel(Vec2 pixel, float notches);

enum class EditKey { Backspace, Delete, Enter, Left, Right, Home, End };

void typeText(std::string text);
/// The unfinished text of an input method; it replaces the one before.
void composeText(std::string text);
void pressKey(EditKey key);

/// The pixels of the text field that has the focus, if one has: the window should then take text input.
std::optional<Rect> textInputArea();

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

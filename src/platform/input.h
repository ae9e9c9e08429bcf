#pragma once

#include <optional>
#include <string>

#include "platform/geometry.h"

namespace platform {

enum class Key { None, Backspace, Delete, Enter, Left, Right, Up, Down, Home, End, Escape };

// There is one pointer: the left mouse button or the first finger, whichever is down.
struct InputEvent {
    enum class Kind {
        PointerDown,
        PointerMove,  // Only while the pointer is down.
        PointerUp,
        Wheel,
        Text,         // Finished text, typed or pasted.
        Composition,  // What the input method has so far; it replaces the previous composition.
        KeyPress,
        Paused,
        Resumed,
        Quit,
    };

    Kind kind;
    Vec2 position;    // Screen pixels from the top left.
    float wheel = 0;  // Notches; positive is away from the player.
    std::string text;
    Key key = Key::None;
};

namespace input {

// The next event, from the window or from push().
std::optional<InputEvent> poll();
void push(InputEvent event);
// Sleeps until now() is `moment`, or until an event arrives from the window, so that a touch is answered at
// once rather than at the next frame. Without a window, or on the virtual clock, it only sleeps.
void waitUntil(double moment);

// Text arrives only between these two. The input method keeps its candidates near `caret` (screen pixels).
void beginText(const Rect& caret);
void endText();

}  // namespace input
}  // namespace platform

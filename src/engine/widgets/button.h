#pragma once

#include "engine/input.h"
#include "engine/signal.h"

namespace engine {

/// Reports clicks, and darkens a little while it is held.
class Button : public PointerTarget {
public:
    Signal<> onClick;
    bool interactable = true;

    bool isHeld() const { return held_; }

    void configure(Fields& fields) override;
    bool isInteractable() const override { return interactable; }
    void pressed(Vec2 point) override;
    void released() override;
    void clicked() override { onClick.emit(); }

private:
    bool held_ = false;
};

/// Reports the finger going down on the object, and being lifted again wherever that is.
class PointerEvents : public PointerTarget {
public:
    Signal<> onDown;
    Signal<> onUp;

    void pressed(Vec2 /*point*/) override { onDown.emit(); }
    void released() override { onUp.emit(); }
};

}  // namespace engine

#pragma once

#include "engine/input.h"
#include "engine/signal.h"

namespace engine {

/// A check box: each click shows or hides its mark.
class Toggle : public PointerTarget {
public:
    Signal<bool> onChanged;

    bool isOn() const { return on_; }
    /// Tells the listeners when this is a change.
    void setOn(bool on);

    void configure(Fields& fields) override;
    void clicked() override { setOn(!on_); }

private:
    Object mark_;
    bool on_ = false;
};

}  // namespace engine

#pragma once

#include <functional>

#include "screens/toolkit.h"

/// A screen whose buttons act a moment after the tap, once the click has been seen and heard. The first tap
/// decides: another within that moment does nothing, so that nothing is paid for twice.
class OneChoiceScreen : public engine::Component {
protected:
    void choose(std::function<void()> action) {
        if (chosen_) return;
        chosen_ = true;
        after(screens::reactionTime, [this, action = std::move(action)] {
            action();
            chosen_ = false;
        });
    }

private:
    bool chosen_ = false;
};

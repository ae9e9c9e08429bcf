#pragma once

#include <functional>
#include <string>

#include "phone.h"

// What a careful player does without thinking: waiting for each tap's outcome, and handling the inventory.
// Items go by their ids, such as "p_brush".
class Hands {
public:
    explicit Hands(Phone& phone) : phone(phone) {}

    Phone& phone;
    // Runs between a tap and the wait for its outcome. It may throw, to take the phone away.
    std::function<void()> afterTap = [] {};

    // Taps, and lets what that starts come to an end.
    void press(const std::string& target);
    void awaitOutcome();

    // The name under which a hot spot of the main view or the close-up can be tapped; empty when it cannot.
    std::string findSpot(const std::string& tag);

    void select(const std::string& item);
    void deselect();
    void zoom(const std::string& item);
    void pressZoomedItem();
    void closeZoom();

private:
    void pressInBar(const std::string& item);
};

#pragma once

#include <random>
#include <string_view>

#include "phone.h"

// A player with no plan and no patience, who taps whatever there is and seldom waits for the outcome.
class RandomPlayer {
public:
    RandomPlayer(Phone& phone, unsigned seed) : phone_(phone), random_(seed) {}

    void play(int acts);
    // From 0 to one less than the bound. The standard distributions differ between libraries; this does not.
    int below(std::size_t bound) { return static_cast<int>(random_() % bound); }

private:
    void act();
    void tapSomething(std::string_view prefix = "");
    void tryAnItem();
    void tapAnywhere();
    void drag();
    void rest();
    void stepOut();
    void switchAway();
    void restart();

    Phone& phone_;
    std::mt19937 random_;
};

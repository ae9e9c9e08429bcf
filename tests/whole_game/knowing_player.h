#pragma once

#include "hands.h"
#include "solution.h"

// A player who knows the solution. They read the game's state and preferences, but act by taps alone.
class KnowingPlayer {
public:
    explicit KnowingPlayer(Phone& phone) : hands(phone) {}

    Hands hands;

    // Plays from wherever the game stands to the closing screen. Throws Stuck when a step cannot be made.
    void finishGame();
    // Goes as far along the route as the game allows.
    void follow(const Route& route);

private:
    const Route& nextRoute();
    // False when the rest of the line is to be passed over.
    bool make(const Move& move);
    void tapSpot(const std::string& tag);
    void use(const std::string& item, const std::string& tag);
    void turn(const std::string& item);
    void join(const std::string& item, const std::string& other);
    bool holds(const std::string& item) { return hands.phone.sight().holds(item); }
};

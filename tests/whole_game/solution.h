#pragma once

#include <string>
#include <vector>

// One move of solution.txt. A move whose spot, item or pad is not there is passed over, which lets one route
// serve however much of its step has been done already.
//
//   go VIEW            walk to that main view
//   tap SPOT...        tap each hot spot in turn
//   back               leave the close-up
//   use ITEM SPOT      select the item and tap the spot
//   turn ITEM...       zoom each item and tap it
//   join ITEM OTHER    zoom the item and use the other on it
//   solve PAD          enter the pad's answer
//   empty PAD          take every piece out of its slots
//   without ITEM       pass over the rest of the line if the item is held
struct Move {
    std::string verb;
    std::vector<std::string> words;
};

// How one progress step is made.
struct Route {
    std::string flag;
    std::string story;
    std::vector<std::vector<Move>> lines;
};

// The routes of stage 1 or 2, in the order of its hints.
const std::vector<Route>& routesOf(int stage);
// What content/answers.json says.
std::string answerOf(const std::string& pad);

/*
 * Plays the game by its known solution. It looks up the routes of the current stage, takes the
 * first whose flag is still unset, and carries out its lines of moves through the hands. Flags are
 * read again from the game before each step, so play can start from any saved point.
 */
#include "knowing_player.h"

#include "pad_solver.h"
#include "ways.h"

namespace {

std::string idOf(const std::string& item) {
    return "p_" + item;
}

}  // namespace

void KnowingPlayer::finishGame() {
    const Route* previous = nullptr;
    for (reachGame(hands); hands.phone.sight().scene != kClosingScene; reachGame(hands)) {
        const Route& route = nextRoute();
        // A route that comes up twice running did not set its flag, or was a way out that led
        // nowhere. Trying again would loop forever.
        if (&route == previous) throw Stuck("the step " + route.flag + " cannot be made");
        follow(route);
        previous = &route;
    }
}

// A stage's last route is its way out, which is still to be taken if the game was left on the threshold.
const Route& KnowingPlayer::nextRoute() {
    const std::vector<Route>& routes = routesOf(hands.phone.sight().stage);
    for (const Route& route : routes) {
        // An absent flag also reads as 0, so a step never made counts as open.
        if (hands.phone.number(route.flag) == 0) return route;
    }
    return routes.back();
}

void KnowingPlayer::follow(const Route& route) {
    hands.phone.remark(route.story);
    for (const std::vector<Move>& line : route.lines) {
        for (const Move& move : line) {
            // This leaves only the current line, and the next one is still tried. Outside the game
            // scene each remaining line ends at its first move.
            if (hands.phone.sight().scene != kGameScene || !make(move)) break;
        }
    }
}

bool KnowingPlayer::make(const Move& move) {
    const auto& [verb, words] = move;
    // Only "go" and "without" can cut a line short. The other moves return true even when they
    // found nothing to do, so the line goes on.
    if (verb == "go") return walkTo(hands, std::stoi(words.at(0)));
    if (verb == "without") return !holds(idOf(words.at(0)));
    if (verb == "tap") {
        for (const std::string& tag : words) tapSpot(tag);
    } else if (verb == "turn") {
        for (const std::string& item : words) turn(idOf(item));
    } else if (verb == "back") {
        hands.press("BtnBack");
    } else if (verb == "use") {
        use(idOf(words.at(0)), words.at(1));
    } else if (verb == "join") {
        join(idOf(words.at(0)), idOf(words.at(1)));
    } else if (verb == "solve") {
        solvePad(hands, words.at(0));
    } else if (verb == "empty") {
        emptyPad(hands, words.at(0));
    } else {
        throw std::invalid_argument("there is no move \"" + verb + '"');
    }
    return true;
}

void KnowingPlayer::tapSpot(const std::string& tag) {
    if (const std::string spot = hands.findSpot(tag); !spot.empty()) hands.press(spot);
}

void KnowingPlayer::use(const std::string& item, const std::string& tag) {
    // Looking for the spot also closes a zoomed item, which would otherwise be in the way of the
    // selection.
    if (!holds(item) || hands.findSpot(tag).empty()) return;
    hands.select(item);
    // The spot is looked up again, since its name depends on whether the close-up is open.
    tapSpot(tag);
}

void KnowingPlayer::turn(const std::string& item) {
    if (!holds(item)) return;
    hands.zoom(item);
    hands.pressZoomedItem();
}

void KnowingPlayer::join(const std::string& item, const std::string& other) {
    if (!holds(item) || !holds(other)) return;
    hands.zoom(item);
    // The first item stays zoomed while the other is selected, so the press that follows applies
    // the other to it.
    hands.select(other);
    hands.pressZoomedItem();
}

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "knowing_player.h"
#include "random_player.h"
#include "trials.h"
#include "ways.h"

namespace {

// The two players take turns about twenty times in a game, so every part of it gets disturbed.
constexpr int kLongestKnowingTurn = 120;  // In taps.
constexpr int kLongestRandomTurn = 100;   // In acts.
constexpr int kMostTurns = 40;

struct Interrupted {};

// Takes the phone from the knowing player right after a tap, often in the middle of an event.
// True if they were done before that.
template <typename Play>
bool playsUndisturbed(Phone& phone, int taps, Play play) {
    KnowingPlayer player(phone);
    player.hands.afterTap = [&] {
        if (taps-- == 0) throw Interrupted();
    };
    try {
        play(player);
        return true;
    } catch (const Interrupted&) {
        return false;
    }
}

// Random taps hardly ever open a pad, so it takes this to make steps out of order, too early or twice.
void tryRoutesOutOfTurn(KnowingPlayer& player, RandomPlayer& chance) {
    for (int left = chance.below(5); left > 0; --left) {
        reachGame(player.hands);
        const std::vector<Route>& routes = routesOf(player.hands.phone.sight().stage);
        player.follow(routes[chance.below(routes.size())]);
    }
}

void playSeed(Phone& phone, unsigned seed) {
    RandomPlayer fidget(phone, seed);
    for (int turn = 0; turn < kMostTurns; ++turn) {
        phone.remark("The random player takes over.");
        fidget.play(fidget.below(kLongestRandomTurn));
        playsUndisturbed(phone, kLongestKnowingTurn,
                         [&](KnowingPlayer& player) { tryRoutesOutOfTurn(player, fidget); });
        if (playsUndisturbed(phone, fidget.below(kLongestKnowingTurn),
                             std::mem_fn(&KnowingPlayer::finishGame)))
            return;
    }
    KnowingPlayer(phone).finishGame();
}

TEST(RandomPlay, NeverCrashesLocksOrStrandsTheGame) {
    const int first = setting("LATCHKEY_FIRST_SEED", 1);
    inParallel(setting("LATCHKEY_SEEDS", 4), [&](int trial) {
        const int seed = first + trial;
        tryOut(fmt::format("seed-{}", seed), [&](Phone& phone) { playSeed(phone, seed); });
    });
}

}  // namespace

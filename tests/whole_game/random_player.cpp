#include "random_player.h"

#include <fmt/core.h>

#include "ways.h"

namespace {

constexpr int kScreenWidth = 750;
constexpr int kScreenHeight = 1622;
constexpr double kFrame = 1.0 / 30;

// How much a target tempts. Leaving the game is rare and erasing it rarer, or no play would get far.
int appealOf(const std::string& target, const Sight& sight) {
    if (sight.scene == "8_ModalTwoBtn" && target == "btnYes") return 1;
    for (const char* header : {"BtnCoinCnt", "btnBug", "BtnCamera", "BtnHint", "BtnMenu"}) {
        if (target == header) return sight.locked ? 10 : 2;
    }
    if (target.starts_with("BtnItems")) return 5;
    if (target.starts_with("p_")) return 10;
    return target == "BtnBack" && sight.scene != kGameScene ? 100 : 30;
}

}  // namespace

void RandomPlayer::play(int acts) {
    if (phone_.sight().locked && below(3) == 0) stepOut();
    for (; acts > 0; --acts) act();
}

void RandomPlayer::act() {
    const int dice = below(100);
    if (dice < 58) return tapSomething();
    if (dice < 70) return tryAnItem();
    if (dice < 76) return tapAnywhere();
    if (dice < 78) return drag();
    if (dice < 79) return stepOut();
    if (dice < 99) return rest();
    below(2) == 0 ? switchAway() : restart();
}

// One of the targets whose names begin so.
void RandomPlayer::tapSomething(std::string_view prefix) {
    const Sight& sight = phone_.sight();
    const auto appeal = [&](const std::string& name) {
        return name.starts_with(prefix) ? appealOf(name, sight) : 0;
    };
    int total = 0;
    for (const auto& target : sight.targets) total += appeal(target.name);
    if (total == 0) return phone_.wait(kFrame);

    auto target = sight.targets.begin();
    for (int dice = below(total); (dice -= appeal(target->name)) >= 0;) ++target;
    const engine::Vec2 middle = target->rect.center();
    phone_.tap(target->name.empty() ? fmt::format("{} {}", middle.x, middle.y) : target->name);
    // Most delays in the game are a few frames long, and the next tap should fall before, on and after them.
    if (const int frames = below(8) - 2; frames > 0) phone_.wait(frames * kFrame);
}

void RandomPlayer::tryAnItem() {
    tapSomething("p_");
    tapSomething("btnDetail_");
}

void RandomPlayer::tapAnywhere() {
    const int x = below(kScreenWidth);
    phone_.tap(fmt::format("{} {}", x, below(kScreenHeight)));
}

void RandomPlayer::drag() {
    std::string command = "drag";
    for (const int side : {kScreenWidth, kScreenHeight, kScreenWidth, kScreenHeight})
        command += fmt::format(" {}", below(side));
    phone_.send(command);
}

void RandomPlayer::rest() {
    if (below(2) == 0) return phone_.wait(below(60) * kFrame);
    phone_.settle();
    expectTouchUnlocked(phone_.sight());
}

// To the settings and straight back, which puts a new game scene under an event that is still running.
void RandomPlayer::stepOut() {
    constexpr double kSceneChange = 6 * kFrame;
    for (const char* button : {"BtnMenu", "BtnBack"}) {
        if (!phone_.sight().offers(button)) return;
        phone_.tap(button);
        phone_.wait(kSceneChange);
    }
}

void RandomPlayer::switchAway() {
    phone_.send("background");
    phone_.wait(below(10));
    phone_.send("foreground");
}

void RandomPlayer::restart() {
    below(2) == 0 ? phone_.quit() : phone_.kill();
    phone_.launch();
    Hands hands(phone_);
    if (below(4) > 0) reachGame(hands);
}

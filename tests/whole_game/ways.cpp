#include "ways.h"

#include <algorithm>
#include <deque>
#include <map>

namespace {

struct Way {
    int from;
    int to;
    const char* target;
    const char* then = nullptr;  // The spot that leads on, where the first only shows the door.
};

// clang-format off
constexpr Way kWays[] = {
    {0, 3, "BtnLeft"},      {0, 1, "BtnRight"},     {0, 41, "00door", "00doorOpen"},
    {1, 0, "BtnLeft"},      {1, 20, "move20"},      {3, 0, "BtnRight"},
    {20, 21, "BtnRight"},   {20, 1, "BtnBack"},     {21, 20, "BtnLeft"},    {21, 1, "BtnBack"},
    {40, 41, "BtnRight"},   {40, 0, "BtnBack"},     {41, 40, "BtnLeft"},    {41, 0, "BtnBack"},
    {100, 101, "BtnRight"}, {100, 160, "move160"},  {101, 100, "BtnLeft"},  {101, 120, "move120"},
    {120, 121, "BtnRight"}, {120, 101, "BtnBack"},  {121, 120, "BtnLeft"},  {121, 101, "BtnBack"},
    {121, 141, "move141"},  {140, 120, "move120"},
    {140, 141, "BtnRight"}, {140, 121, "BtnBack"},  {141, 140, "BtnLeft"},  {141, 121, "BtnBack"},
    {160, 161, "BtnRight"}, {160, 100, "BtnBack"},  {161, 160, "BtnLeft"},  {161, 100, "BtnBack"},
};
// clang-format on

// The first of these that a screen offers leads towards the game, or on to the closing screen. The review
// asks for stars after a yes, and any rating but the best leads on to its next question.
constexpr const char* kWaysOn[] = {
    "AdClose",    "btn_つづきから", "btn_はじめから", "btnNext",         "BtnSkip", "btnOk",  "BtnBack",
    "ButtonBack", "BtnCansel",      "BtnClose",       "itemCloseButton", "btnNo",   "btnYes", "btnStar_0"};

// The first stretch of a shortest walk; null when there is none.
const Way* firstWay(int from, int to) {
    std::map<int, const Way*> onward{{to, nullptr}};
    for (std::deque<int> reached{to}; !reached.empty(); reached.pop_front()) {
        for (const Way& way : kWays) {
            if (way.to == reached.front() && onward.emplace(way.from, &way).second)
                reached.push_back(way.from);
        }
    }
    return onward[from];
}

bool hasArrived(const Sight& sight) {
    // An ad or the camera hides the header's buttons.
    return sight.scene == kGameScene ? sight.offers("BtnMenu")
                                     : sight.scene == kClosingScene && !sight.offers("AdClose");
}

void leaveCloseUps(Hands& hands) {
    constexpr int kDeepest = 6;
    hands.closeZoom();
    for (int presses = 0; hands.phone.sight().inCloseUp; ++presses) {
        if (presses == kDeepest) throw Stuck("Back does not lead out of the close-up");
        hands.press("BtnBack");
    }
}

}  // namespace

void reachGame(Hands& hands) {
    constexpr int kMostTries = 60;
    Phone& phone = hands.phone;
    if (phone.history().empty() || phone.history().back() != "settle") phone.settle();
    for (int tries = 0; !hasArrived(phone.sight()); ++tries) {
        if (tries == kMostTries) throw Stuck("nothing leads on from " + phone.sight().scene);
        const auto* way =
            std::ranges::find_if(kWaysOn, [&](auto name) { return phone.sight().offers(name); });
        way == std::end(kWaysOn) ? phone.wait(1) : phone.tap(*way);
        phone.settle();
    }
    expectTouchUnlocked(phone.sight());
}

void expectTouchUnlocked(const Sight& atRest) {
    if (atRest.scene == kGameScene && atRest.locked) throw Stuck("touch stays locked");
}

bool walkTo(Hands& hands, int view) {
    leaveCloseUps(hands);
    while (const Way* way = firstWay(hands.phone.sight().view, view)) {
        if (!hands.phone.sight().offers(way->target)) return false;
        hands.press(way->target);
        if (way->then != nullptr) {
            const std::string door = hands.findSpot(way->then);
            if (door.empty()) return false;
            hands.press(door);
        }
        if (hands.phone.sight().view != way->to) throw Stuck(std::string(way->target) + " leads astray");
    }
    return hands.phone.sight().view == view;
}

#include "pad_solver.h"

#include <algorithm>
#include <iterator>
#include <sstream>

#include "play/pad_families.h"
#include "solution.h"

namespace {

// The buttons of one pad, counted from its first.
using Buttons = std::vector<int>;

const Pad& padNamed(const std::string& name) {
    for (const Pad* pad : allPads()) {
        if (pad->name() == name) return *pad;
    }
    throw std::invalid_argument("there is no pad " + name);
}

std::string buttonName(const Pad& pad, int button) {
    return "btnPass_" + KQTag::nameOf(pad.first + button);
}

bool isOnShow(Hands& hands, const Pad& pad) {
    hands.closeZoom();
    return hands.phone.sight().offers(buttonName(pad, 0));
}

int digit(char character) {
    return character - '0';
}

// Wheels keep their places between visits, so the way to the answer starts from what their labels show.
Buttons turnsOfWheels(const Pad& pad, const std::string& answer, const Sight& sight) {
    std::string shown;
    for (const auto& label : sight.texts) {
        // Some pads name their labels after the tags that follow their buttons'.
        for (int tag = 0; tag < 2 * pad.controls(); ++tag) {
            if (label.name == KQTag::nameOf(pad.first + tag)) shown += label.text;
        }
    }
    if (shown.size() != answer.size()) throw Stuck(pad.name() + " shows \"" + shown + '"');

    const int range = pad.symbols - pad.lowest;
    const int forward = pad.buttonsPerControl == 2 ? pad.controls() : 0;
    Buttons buttons;
    for (int wheel = 0; wheel < pad.controls(); ++wheel)
        buttons.insert(buttons.end(), (answer[wheel] - shown[wheel] + range) % range, forward + wheel);
    // An answer that was entered too early is only judged again after a full turn.
    if (buttons.empty()) buttons.assign(range, forward);
    return buttons;
}

Buttons turnsOfDials(const Pad& pad, const std::string& answer) {
    std::istringstream angles(answer);
    Buttons buttons;
    for (int dial = 0, angle = 0; angles >> angle; ++dial)
        buttons.insert(buttons.end(), -angle * pad.symbols / 360, dial);
    return buttons;
}

// These answers are the buttons' numbers from 1, run together. The longest number that fits comes first.
Buttons pressesFromOne(const Pad& pad, const std::string& answer) {
    Buttons buttons;
    for (std::size_t at = 0; at < answer.size();) {
        const std::size_t length = std::stoi(answer.substr(at, 2)) <= pad.controls() ? 2 : 1;
        buttons.push_back(std::stoi(answer.substr(at, length)) - 1);
        at += length;
    }
    return buttons;
}

Buttons buttonsFor(const Pad& pad, const std::string& answer, const Sight& sight) {
    if (pad.react == ReactDial) return turnsOfDials(pad, answer);
    if (pad.react == ReactPushOrder) return pressesFromOne(pad, answer);
    if (pad.react != ReactArrows && pad.react != ReactSavedOrder && pad.react != ReactLights)
        return turnsOfWheels(pad, answer, sight);
    Buttons buttons;
    std::ranges::transform(answer, std::back_inserter(buttons), digit);
    return buttons;
}

void enterCode(Hands& hands, const Pad& pad, const std::string& answer) {
    constexpr double kPace = 0.1;
    for (const int button : buttonsFor(pad, answer, hands.phone.sight())) {
        hands.phone.tap(buttonName(pad, button));
        if (pad.react == ReactTouchChangeFontBtnAndJudge_NoShrinkNoTagcount) hands.phone.wait(kPace);
    }
    hands.awaitOutcome();
}

int pieceIn(Hands& hands, const Pad& pad, int slot) {
    return hands.phone.number(pad.slots.key + std::to_string(slot));
}

// Empty when no such piece is held.
std::string heldPiece(const Pad& pad, int value, const Sight& sight) {
    const std::string id = pad.slots.stack ? "p_" + std::string(pad.slots.stack->name)
                                           : pad.slots.piece + std::string(1, pad.slots.kinds[value - 1]);
    const auto held =
        std::ranges::find_if(sight.items, [&](const auto& item) { return item.starts_with(id); });
    return held == sight.items.end() ? "" : *held;
}

void takeOut(Hands& hands, const Pad& pad, int slot) {
    if (pieceIn(hands, pad, slot) == 0 || !isOnShow(hands, pad)) return;
    hands.deselect();
    hands.press(buttonName(pad, slot));
}

void fillSlots(Hands& hands, const Pad& pad, const std::string& answer) {
    // Starting from empty slots also makes a pad without an enter button judge a layout that came too early.
    emptyPad(hands, pad.name());
    for (int slot = 0; slot < pad.controls(); ++slot) {
        const int value = digit(answer[slot]);
        const std::string piece = value == 0 ? "" : heldPiece(pad, value, hands.phone.sight());
        if (piece.empty() || !isOnShow(hands, pad)) continue;
        hands.select(piece);
        hands.press(buttonName(pad, slot));
    }
}

}  // namespace

void solvePad(Hands& hands, const std::string& name) {
    const Pad& pad = padNamed(name);
    if (!isOnShow(hands, pad)) return;
    (pad.hasSlots() ? fillSlots : enterCode)(hands, pad, answerOf(name));
    if (pad.enter.effect != nullptr) hands.press(buttonName(pad, pad.last - pad.first));
}

void emptyPad(Hands& hands, const std::string& name) {
    const Pad& pad = padNamed(name);
    for (int slot = 0; slot < pad.controls(); ++slot) takeOut(hands, pad, slot);
}

/*
 * Turns a player's intentions into taps on the phone, each followed by a wait until the game has
 * settled. The inventory methods build on each other: zooming selects first, and deselecting zooms
 * and closes again. What to tap is decided from a fresh sight of the game, not from state kept
 * here.
 */
#include "hands.h"

#include <algorithm>

void Hands::press(const std::string& target) {
    phone.tap(target);
    awaitOutcome();
}

void Hands::awaitOutcome() {
    afterTap();
    phone.settle();
}

std::string Hands::findSpot(const std::string& tag) {
    closeZoom();
    const std::string name = phone.sight().inCloseUp ? "btnDetail_" + tag : tag;
    return phone.sight().offers(name) ? name : "";
}

void Hands::select(const std::string& item) {
    if (phone.sight().selected != item) pressInBar(item);
}

// Only closing a zoomed item lets go of the selection.
void Hands::deselect() {
    closeZoom();
    if (phone.sight().selected.empty()) return;
    zoom(std::string(phone.sight().selected));
    closeZoom();
}

// The first press in the bar selects the item and the second opens it. An item that is already
// selected gets only the second.
void Hands::zoom(const std::string& item) {
    select(item);
    pressInBar(item);
}

void Hands::pressZoomedItem() {
    press("Button");
}

void Hands::closeZoom() {
    if (phone.sight().offers("itemCloseButton")) press("itemCloseButton");
}

void Hands::pressInBar(const std::string& item) {
    const std::vector<std::string> items = phone.sight().items;
    // The number of items bounds the page turns, so an item that is not held cannot loop forever.
    for (std::size_t page = 0; page < items.size() && !phone.sight().offers(item); ++page) {
        const auto firstShown =
            std::ranges::find_if(items, [&](const std::string& held) { return phone.sight().offers(held); });
        // With a, b, c and d held and c and d on show, the first shown is c: b comes before it, so
        // the bar goes left.
        press(std::ranges::find(items, item) < firstShown ? "BtnItemsLeft" : "BtnItemsRight");
    }
    press(item);
}

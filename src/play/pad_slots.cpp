/*
 * Each slot keeps a number in the save: 0 for empty, 1 for a piece of a stack, or the place of a
 * distinct piece in the pad's list of kinds. A tap moves a piece between the selected inventory
 * item and the slot, and the numbers in slot order make up the entry for the judge. The picture of
 * a slot is drawn from the saved number, so the save has to change before the drawing does.
 */
#include <cstring>

#include "core/flags.h"
#include "core/log.h"
#include "core/sound.h"
#include "play/events.h"
#include "play/inventory.h"
#include "play/items.h"
#include "play/pad_families.h"
#include "play/pad_input.h"
#include "scene/detail_layer.h"
#include "scene/timeline.h"

namespace {

using KQ_4Ga_Event::playEvent;
using KQ_Debug::Log;

/// Both the slot's preference and the name of the piece laid there.
std::string slotKey(const Pad& pad, int slot) {
    return pad.slots.key + std::to_string(slot);
}

// Slots holding 2, 0 and 1 give "201". Empty slots count as digits too, so the answer must have
// one digit for each slot.
std::string layoutOf(const Pad& pad) {
    std::string layout;
    for (int slot = 0; slot < pad.controls(); ++slot)
        layout += std::to_string(KQD::itKey(slotKey(pad, slot)));
    return layout;
}

int pieceCount(const Pad& pad) {
    return pad.slots.stack != nullptr ? pad.slots.stack->full
                                      : static_cast<int>(std::strlen(pad.slots.kinds));
}

/// The letter of a distinct piece. The value comes from the save, so it is not trusted.
char kindOf(const Pad& pad, int value) {
    // The value must be at least 1, which callers ensure before they ask. With kinds "ABC", 2
    // gives 'B', and a number past the end such as 7 falls back to 'A' instead of reading beyond
    // the string.
    return pad.slots.kinds[value <= pieceCount(pad) ? value - 1 : 0];
}

/// A stack of `number` pieces, or the distinct piece of that value.
std::string itemOf(const Pad& pad, int number) {
    return pad.slots.stack != nullptr ? pad.slots.stack->item(number)
                                      : pad.slots.piece + std::string(1, kindOf(pad, number));
}

/// The number of the selected item as `itemOf` counts; 0 when it is none of the pad's pieces.
int selectedPiece(const Pad& pad) {
    // Counting down lets the search end at 0 by itself when nothing matches.
    int number = pieceCount(pad);
    while (number > 0 && KQGD::selectedParts != itemOf(pad, number)) --number;
    return number;
}

void place(const Pad& pad, int slot, int number) {
    const bool stacked = pad.slots.stack != nullptr;
    // One piece leaves the stack and the rest goes back as a smaller entry: laying a coin from
    // "p_coin3" adds "p_coin2". The last single piece leaves nothing behind.
    if (stacked && number > 1) KQ_GaData::AddItemToItemList(itemOf(pad, number - 1));
    KQ_4Ga_Item::deleteSelectPartsRoutine();
    KQD::setIt(slotKey(pad, slot), stacked ? 1 : number);
    // showSlot reads the number saved on the line above, so this order matters.
    showSlot(pad, slot);
    if (stacked) Log(pad.slots.key + (" answer = " + layoutOf(pad)));
}

void takeBack(const Pad& pad, int slot, int value) {
    if (pad.slots.stack != nullptr) {
        // A stacked piece rejoins what is held, turning "p_coin1" into "p_coin2", rather than
        // becoming a second entry.
        pad.slots.stack->grow(KQGD::FlagTag::NoModalParts);
    } else {
        KQ_4Ga_Item::GetPartsRoutine(itemOf(pad, value), KQGD::FlagTag::NoModalParts);
    }
    KQD::setIt(slotKey(pad, slot), 0);
    // showSlot named the drawn piece after the slot's key, which is how it is found here.
    timeline::discard(KQ_4Ga_Detail::onLayer(slotKey(pad, slot)));
}

enum class SlotTap { Changed, Occupied, EmptyHanded };

SlotTap touchSlot(const Pad& pad, int slot) {
    const int value = KQD::itKey(slotKey(pad, slot));
    const int piece = selectedPiece(pad);
    // After these two returns exactly one of slot and hand holds a piece, so the tap either lays
    // it or takes it back.
    if (value > 0 && piece > 0) return SlotTap::Occupied;
    if (value <= 0 && piece == 0) return SlotTap::EmptyHanded;
    KQD::PlaySE("SetPiece");
    piece > 0 ? place(pad, slot, piece) : takeBack(pad, slot, value);
    return SlotTap::Changed;
}

void judgeLayout(const Pad& pad) {
    pad.enter.effect(pad.enter.picture, pad.sound);
    judge::JudgeEnterBtn(pad, layoutOf(pad));
}

}  // namespace

void ReactSlots(const Pad& pad, int button) {
    if (pad.isEnter(button)) return judgeLayout(pad);
    if (touchSlot(pad, button) == SlotTap::EmptyHanded) playEvent("DontOpen");
}

void ReactCoinSlots(const Pad& pad, int button) {
    Log(pad.slots.key + (pad.isEnter(button) ? "入力完了" : ": " + KQTag::nameOf(pad.first + button)));
    ReactSlots(pad, button);
}

void ReactOrbSlots(const Pad& pad, int button) {
    if (pad.isEnter(button)) {
        Log("Judge 41boxOpen: " + layoutOf(pad) + " : " + pad.answer());
        return judgeLayout(pad);
    }
    touchSlot(pad, button);
}

void ReactPanelSlots(const Pad& pad, int button) {
    const SlotTap tap = touchSlot(pad, button);
    // Nothing has changed here, so the layout is not judged again.
    if (tap == SlotTap::Occupied) return;
    // An empty-handed tap is judged as well. A layout that was right before the pad's condition
    // was met can thus open it on a later tap.
    const bool right = judge::isRight(pad, layoutOf(pad));
    // The "locked" message would lift the touch lock in the middle of the open sequence.
    const bool opening = right && !judge::isTooEarly(pad);
    if (tap == SlotTap::EmptyHanded && !opening) playEvent("DontOpen");
    if (right) judge::accept(pad);
}

void showSlot(const Pad& pad, int slot) {
    const int value = KQD::itKey(slotKey(pad, slot));
    if (value <= 0) return;
    // A distinct piece has a picture for each slot: kind 'B' in slot 1 adds "B1" to the pad's
    // picture key. Stacked pieces look alike, so the slot alone decides.
    const std::string picture = pad.slots.stack != nullptr
                                    ? pad.pictureOf(slot)
                                    : pad.picture + (kindOf(pad, value) + std::to_string(slot));
    KQ_4Ga_Detail::addPartsAtDetail(picture, slotKey(pad, slot));
}

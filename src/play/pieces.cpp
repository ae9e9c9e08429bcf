/*
 * Finding a piece swaps the held stack entry for the next size up, and the tag where it lay tells
 * which stack it belongs to.
 */
#include "play/pieces.h"

#include "core/flags.h"
#include "play/inventory.h"
#include "play/items.h"

namespace {

const Stack* stackAt(const std::string& tag) {
    for (const Stack* stack : {&kPanels, &kCoins, &kOrbs}) {
        for (int piece = 0; piece < stack->full; ++piece) {
            // "_coinB" matches the coins at piece 1; "_coinD" matches nothing, as there are three
            // coins.
            if (tag == '_' + std::string(stack->name) + static_cast<char>('A' + piece)) return stack;
        }
    }
    return nullptr;
}

}  // namespace

void Stack::grow(KQGD::FlagTag presentation) const {
    // The largest held entry is found first; with none, held ends at 0 and the first entry is
    // given.
    int held = full;
    while (held > 0 && !KQ_GaData::CheckExist(item(held))) --held;
    if (held == full) return;
    if (held > 0) KQ_GaData::RemoveItem(item(held));
    KQ_4Ga_Item::GetPartsRoutine(item(held + 1), presentation);
}

namespace KQD {

bool IsPieceTag(const std::string& tag) {
    return stackAt(tag) != nullptr;
}

void GetItemAndNameUpdater(const std::string& tag) {
    const Stack* stack = stackAt(tag);
    if (stack == nullptr) return;
    stack->grow(KQGD::FlagTag::ShowModalParts);
    set(tag);
    KQ_4Ga_Item::DeleteItemWithButtons(tag);
}

void GetItemAndNameUpdater_btn23lB() {
    Stack{"btn23l", 2}.grow(KQGD::FlagTag::ShowModalParts);
}

}  // namespace KQD
